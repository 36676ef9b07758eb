/*
 * Looks up colours in fixed tables, by words found in a name or by number, and falls back to a
 * colour computed from the id. Nothing here is random or remembered, so the same arguments give
 * the same colour in every run. Most badge colours then pass through Varied, which nudges hue and
 * lightness by id.
 */
#include "tools/gen_pictures/art/Tints.h"

#include <map>
#include <utility>

namespace pictures {
namespace {

// The first word in list order wins, wherever it stands in the name: with the skin table, "白兔"
// turns white because "白" is listed before "兔". The order of a table is therefore part of its
// meaning.
Colour ByName(const std::vector<std::pair<std::string, uint32_t>>& words, const std::string& name,
              Colour fallback) {
    for (const auto& [word, rgb] : words)
        if (name.find(word) != std::string::npos) return Colour::Hex(rgb);
    return fallback;
}

Colour Pick(const std::map<int, uint32_t>& table, int key, uint32_t otherwise) {
    auto it = table.find(key);
    return Colour::Hex(it != table.end() ? it->second : otherwise);
}

}  // namespace

Colour Tints::Varied(const Colour& base, int id) {
    // The second + 5 and % 5 keep a negative id in 0 to 4, as % keeps the sign in C++. Ids 1 to 5
    // give steps 0, 2, -1, 1, -2, so neighbours differ by at least 16 degrees.
    const int step = ((id * 7) % 5 + 5) % 5 - 2;
    return base.Shifted(float(step) * 8.f, id % 2 ? 0.03f : -0.03f);
}

Colour Tints::Skin(const std::string& name, int id) {
    // Longer words first where one holds another ("熊猫" before "猫").
    static const std::vector<std::pair<std::string, uint32_t>> words = {
        {"熊猫", 0xF4F4F4}, {"浣熊", 0x8E8C96}, {"火烈鸟", 0xF58FA8}, {"孔雀", 0x2E9EA8}, {"鸵鸟", 0x7A6A60},
        {"企鹅", 0x3F4A5A}, {"考拉", 0xA7B1BA}, {"松鼠", 0xC27A45},   {"刺猬", 0x8B6A4E}, {"青蛙", 0x7CC36A},
        {"狐狸", 0xE8743B}, {"白", 0xFFFFFF},   {"黄", 0xFFE45C},     {"灰", 0xA9A9A9},   {"猪", 0xF7B6C2},
        {"牛", 0xF1E9DA},   {"羊", 0xF7F0DE},   {"狗", 0xD9A86C},     {"猫", 0xF2A65A},   {"兔", 0xF6E3EA},
        {"鸡", 0xFFD84A},   {"天鹅", 0xFFFFFF},
    };
    // 47 and 360 share no factor, so ids 0 to 359 all get different turns; id 8 gives 376 % 360 =
    // 16 degrees.
    return ByName(words, name, Colour::Hex(0xF4B183).Shifted(float((id * 47) % 360), 0.f));
}

std::vector<Colour> Tints::Trail(const std::string& name, int id, int dots) {
    if (name.find("彩虹") != std::string::npos) {
        std::vector<Colour> out;
        // The turn stays below 300 degrees because 360 would be red again: 6 dots get 0, 50, 100,
        // 150, 200 and 250. With no dots the loop, and so the division, never runs.
        for (int i = 0; i < dots; ++i)
            out.push_back(Colour::Hex(0xF05A5A).Shifted(float(i) * 300.f / float(dots), 0.f));
        return out;
    }
    static const std::vector<std::pair<std::string, uint32_t>> words = {
        {"雪", 0x9FCBF2}, {"水", 0x3F93D8}, {"星", 0xFFC21F}, {"心", 0xEE4F6E},
        {"花", 0xF285B5}, {"泡", 0x5BC0E8}, {"音", 0x7E5BD0}, {"火", 0xF0701E},
    };
    return std::vector<Colour>(
        static_cast<size_t>(dots),
        ByName(words, name, Colour::Hex(0x6C8EE0).Shifted(float((id * 47) % 360), 0.f)));
}

Colour Tints::SkinBadge(int id) { return Varied(Colour::Hex(0xBFE6F7), id); }
Colour Tints::TrailBadge(int id) { return Varied(Colour::Hex(0xE4DAF7), id); }

Colour Tints::ClothesBadge(int part, int id) {
    static const std::map<int, uint32_t> parts = {{1, 0xFBD5B5}, {2, 0xF8C8D4}, {3, 0xC8EBC9},
                                                  {4, 0xEBD8B7}, {5, 0xBDE8E8}, {6, 0xE3D2F0}};
    return Varied(Pick(parts, part, 0xF3E3C3), id);
}

Colour Tints::AwardBadge(int type, int id) {
    static const std::map<int, uint32_t> types = {
        {1, 0xFFE27A},  {5, 0xBFE3A5},  {6, 0xCDEB9F},  {7, 0xCDEB9F},  {8, 0xCDEB9F},  {9, 0xB9DCF7},
        {10, 0xF7B7A3}, {11, 0xCDEB9F}, {12, 0xCDEB9F}, {13, 0xCDEB9F}, {20, 0xF2EEE2}, {21, 0xF8C8D4},
        {22, 0xFFD59A}, {23, 0xC9D3F7}, {2, 0xBFE6F7},  {3, 0xE4DAF7},  {4, 0xFBD5B5},
    };
    return Varied(Pick(types, type, 0xE8DDB5), id);
}

Colour Tints::MechanismBadge(int kind) {
    // The board's tints: bomb red, countdown orange, elephant grey, rebound blue, farmer brown, then cloud,
    // long goose, eggshell and leaf.
    static const std::map<int, uint32_t> kinds = {{1, 0xF59A8E}, {2, 0xFFC27A}, {3, 0xCFCFCF},
                                                  {4, 0xA9CFF5}, {5, 0xD9B48F}, {6, 0xEEF3F8},
                                                  {7, 0xD6EFA8}, {8, 0xF5EBCB}, {9, 0xAEDC8E}};
    // No Varied here: a kind keeps one exact colour wherever it is asked for.
    return Pick(kinds, kind, 0xE8DDB5);
}

Colour Tints::TierBadge(int tier) {
    static const std::map<int, uint32_t> tiers = {{1, 0xCDE8B5}, {2, 0xE0A872}, {3, 0xD9DEE3}, {4, 0xFFD54F},
                                                  {5, 0xB8E6DF}, {6, 0xAED9F7}, {7, 0xD5B8EE}, {8, 0xF7A58C}};
    auto it = tiers.find(tier);
    // Tiers outside the table vary the colour of tier 8; tier 9 turns it by 8 degrees and lightens
    // it by 0.03.
    return it != tiers.end() ? Colour::Hex(it->second) : Varied(Colour::Hex(0xF7A58C), tier);
}

Colour Tints::Medal(int place) {
    static const std::map<int, uint32_t> places = {{1, 0xFFCF40}, {2, 0xD5DCE2}, {3, 0xE0A066}};
    return Pick(places, place, 0xE8DDB5);
}

// A step of 37 degrees sets neighbouring ids clearly apart, and the hues repeat only after 360
// ids.
Colour Tints::HeadBackground(int id) { return Colour::Hex(0xBFE6F7).Shifted(float((id * 37) % 360), -0.02f); }

Colour Tints::Border() { return Colour::Hex(0xC98B4F); }
Colour Tints::Ink() { return Colour::Hex(0x5A3620); }
Colour Tints::Cream() { return Colour::Hex(0xFFF6E0); }

}  // namespace pictures
