/*
 * Turns the configuration tables, a few fixed number ranges and the share addresses into one list
 * of picture jobs. FromTables reads the tables first and returns nothing if one of them fails,
 * then passes job after job to a Collector keyed by file path. A job whose file is already taken
 * is dropped, so the order of the loops decides which label and look a shared file gets. Taking
 * the jobs out gives them sorted by path, whatever order they were added in.
 */
#include "tools/gen_pictures/list/PictureList.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "game/foundation/common/util/Constant.h"

namespace pictures {
namespace {

using Json = nlohmann::ordered_json;

// Job files are relative to the pictures folder, so this prefix is cut from the game's addresses;
// an address without it is handled differently by FolderOf (kept whole) and by the share loop
// (skipped).
const std::string kRes = "Assets/Res/";

// Folder of an icon constant below "Assets/Res/".
std::string FolderOf(const std::string& path) {
    // "Assets/Res/animal" would become "animal"; the prefix counts only at the very start of the
    // path.
    return path.rfind(kRes, 0) == 0 ? path.substr(kRes.size()) : path;
}

std::string File(const std::string& folder, const std::string& name) { return folder + "/" + name + ".png"; }
// Folder "animal" and id 2001 give "animal/2001.png".
std::string File(const std::string& folder, int id) { return File(folder, std::to_string(id)); }

class Collector {
  public:
    // The key is copied from job.file before the job is moved into the map, because a pair builds
    // its first member first and std::move alone moves nothing.
    void Add(PictureJob job) { jobs_.emplace(job.file, std::move(job)); }  // the first one stays
    // Empties the stored jobs by moving them out, so it is meant to be called once, after the last
    // Add. Paths sort as text: "head/10.png" comes before "head/9.png".
    std::vector<PictureJob> Take() {
        std::vector<PictureJob> out;
        for (auto& [file, job] : jobs_) out.push_back(std::move(job));
        return out;
    }

  private:
    std::map<std::string, PictureJob> jobs_;
};

std::optional<Json> ReadFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; broken text comes back as a discarded value,
    // which the next test catches.
    Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object: " + file.string();
        return std::nullopt;
    }
    return json;
}

// The rows of table <name>, in file order.
std::optional<std::vector<Json>> Rows(const std::filesystem::path& dir, const std::string& name,
                                      std::string& error) {
    auto json = ReadFile(dir / (name + ".json"), error);
    if (!json) return std::nullopt;
    // The document is not const here, so a missing table name yields a null entry, and the object
    // test below reports it.
    const Json& table = (*json)[name];
    if (!table.is_object()) {
        error = "table " + name + " has no rows object";
        return std::nullopt;
    }
    std::vector<Json> rows;
    // The ordered JSON type keeps the keys as they stand in the file. Callers rely on that order:
    // the first row of a file wins, and tiers are numbered by position.
    for (const auto& [key, row] : table.items())
        if (row.is_object()) rows.push_back(row);
    return rows;
}

// A missing key gives 0, but a key that is present with a string or null throws instead of falling
// back.
int Int(const Json& row, const char* key) { return row.value(key, 0); }
std::string Text(const Json& row, const char* key) { return row.value(key, std::string()); }

// Tiers are all "<grade>鹅倌"; the grade alone reads at badge size.
std::string TierShortName(const std::string& name) {
    const std::string suffix = "鹅倌";
    // Sizes are in bytes. The strict comparison leaves a name that is nothing but the suffix
    // whole, so the label never becomes empty.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return name.substr(0, name.size() - suffix.size());
    return name;
}

// "转向道具" reads as "转向" on a badge that already looks like an item.
std::string ItemShortName(const std::string& name) {
    const std::string suffix = "道具";
    // The 6 bytes are two Chinese characters in UTF-8, so at least that much must remain. "转向道具"
    // has 12 bytes and is cut to "转向"; a three-character name has 9 and stays whole.
    if (name.size() >= suffix.size() + 6 &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return name.substr(0, name.size() - suffix.size());
    return name;
}

std::string PlateLabel(int plate, const std::string& firstRowName) {
    static const std::map<int, std::string> labels = {
        {1, "金币"},   {2, "皮肤"},  {3, "拖尾"},  {4, "装扮"},      {5, "背景"},    {6, "道具"},
        {9, "免广告"}, {10, "礼包"}, {20, "羽毛"}, {21, "随机装扮"}, {22, "挑战币"}, {23, "挑战次数"},
    };
    auto it = labels.find(plate);
    // Plates without a fixed label fall back to the name of the first award row seen for them.
    return it != labels.end() ? it->second : ItemShortName(firstRowName);
}

// These three types share plate 6, yet each award picture still keeps its own type as its colour
// number.
bool IsProp(int type) { return type >= 6 && type <= 8; }

}  // namespace

std::optional<std::vector<PictureJob>> PictureList::FromTables(const std::filesystem::path& configDir,
                                                               std::string& error) {
    using game::Constant;
    const std::string animal = FolderOf(Constant::path_icon_animal);
    const std::string trailing = FolderOf(Constant::path_icon_trailing);
    const std::string clothes = FolderOf(Constant::path_icon_clothes);
    const std::string award = FolderOf(Constant::path_icon_award);
    Collector out;

    auto animals = Rows(configDir, "animal", error);
    auto trails = Rows(configDir, "trailing", error);
    auto clothesRows = Rows(configDir, "clothes", error);
    auto suits = Rows(configDir, "suit", error);
    auto gifts = Rows(configDir, "gift", error);
    auto awards = Rows(configDir, "award", error);
    auto ranks = Rows(configDir, "rank", error);
    auto backgrounds = Rows(configDir, "bg", error);
    auto share = ReadFile(configDir / "share.json", error);
    // The nine files are read before this test, so when several fail, error holds the reason of
    // the last one.
    if (!animals || !trails || !clothesRows || !suits || !gifts || !awards || !ranks || !backgrounds ||
        !share)
        return std::nullopt;

    for (const auto& r : *animals)
        out.Add({File(animal, Int(r, "animalId")), Art::Skin, Int(r, "animalId"), Text(r, "name"), 0});
    for (const auto& r : *trails)
        out.Add({File(trailing, Int(r, "trailingId")), Art::Trail, Int(r, "trailingId"), Text(r, "name"), 0});
    // 101 is the picture of every empty part (hat to bag) and of the "no suit" cell.
    out.Add({File(clothes, 101), Art::Empty, 101, "无", 0});
    // Clothes, suits and gifts share one folder, so for equal ids the earlier loop wins. Number
    // 101 is already claimed by the empty picture, and a clothes row with that id cannot replace
    // it.
    for (const auto& r : *clothesRows)
        out.Add({File(clothes, Int(r, "clothesId")), Art::Clothes, Int(r, "clothesId"), Text(r, "name"),
                 Int(r, "part")});
    for (const auto& r : *suits)
        out.Add({File(clothes, Int(r, "suitId")), Art::Suit, Int(r, "suitId"), Text(r, "name"), 0});
    for (const auto& r : *gifts) {
        const int id = Int(r, "giftId");
        out.Add({File(clothes, id), Art::Gift, id, Text(r, "name"), 0});
        // A gift may name a second file through picRes; if that equals its own id, the second job
        // is simply dropped.
        if (const std::string pic = Text(r, "picRes"); !pic.empty())
            out.Add({File(clothes, pic), Art::Gift, id, Text(r, "name"), 0});
    }

    std::map<int, std::string> plates;  // plate number -> name of its first award row
    for (const auto& r : *awards) {
        const int type = Int(r, "type"), param = Int(r, "param");
        const std::string name = Text(r, "name");
        // emplace keeps the first name, so later rows of the same plate do not change its fallback
        // label.
        plates.emplace(IsProp(type) ? 6 : type, name);
        switch (type) {
            case 2:
                out.Add({File(animal, param), Art::Skin, param, name, 0});
                break;
            case 3:
                out.Add({File(trailing, param), Art::Trail, param, name, 0});
                break;
            case 4:
                // The part comes from the hundreds of the id, 305 giving 3, whereas the clothes
                // table above supplies it in a column of its own.
                out.Add({File(clothes, param), Art::Clothes, param, name, param / 100});
                break;
            case 10:
                out.Add({File(clothes, param), Art::Gift, param, name, 0});
                break;
            default:
                // The file depends on param alone, so rows of different types with the same param
                // share one picture, in the colour of the first row.
                out.Add({File(award, param), Art::Award, param, ItemShortName(name), type});
        }
    }
    // Only plates whose type occurs in the award table get a picture; types 6 to 8 together give
    // "nametype6".
    for (const auto& [plate, name] : plates)
        out.Add({File(award, "nametype" + std::to_string(plate)), Art::Plate, plate, PlateLabel(plate, name),
                 plate});

    const auto& kindNames = Constant::ChallengeMechanismNames;
    // Starts at 1, so entry 0 of the names gets no picture; the kind is also the index of its
    // name.
    for (int kind = 1; kind < static_cast<int>(kindNames.size()); ++kind)
        out.Add({File("mechanism", kind), Art::Mechanism, kind, kindNames[static_cast<size_t>(kind)], kind});

    // The sign-in's previews of the days to come: picture i shows day i + 2.
    for (int i = 0; i < 7; ++i)
        out.Add({File("sign", "preview" + std::to_string(i)), Art::Award, i,
                 "第" + std::to_string(i + 2) + "天", 1});

    // The figure each kind's dialog shows (its skeleton's skin names the kind).
    for (int kind = 1; kind < static_cast<int>(kindNames.size()); ++kind)
        out.Add({File("figure", "kind" + std::to_string(kind)), Art::KindFigure, kind,
                 kindNames[static_cast<size_t>(kind)], kind});
    // The combo counter's digits.
    for (int digit = 0; digit <= 9; ++digit)
        out.Add({File("comboNum", digit), Art::ComboDigit, digit, std::to_string(digit), 0});

    // The colour number is the row's position in the table, not its ID: the third row gets 3
    // whatever ID it carries.
    int tier = 0;
    for (const auto& r : *ranks)
        out.Add({File("rankDuan", Int(r, "ID")), Art::Tier, Int(r, "ID"), TierShortName(Text(r, "name")),
                 ++tier});
    // The level-background carousel shows one picture per background row, in the background award's colour.
    for (const auto& r : *backgrounds)
        out.Add({File("bg", Int(r, "bgId")), Art::Award, Int(r, "bgId"),
                 "背景" + std::to_string(Int(r, "bgId")), 5});
    for (int place = 1; place <= 3; ++place)
        out.Add({File("rankNum", place), Art::Medal, place, std::to_string(place), place});

    // Rival rows draw heads 0 to 100; the player's own row shows the default head.
    for (int head = 0; head <= 100; ++head) out.Add({File("head", head), Art::Head, head, "", 0});
    // Adds nothing when the default head already lies within 0 to 100.
    out.Add({File("head", Constant::defaultHead), Art::Head, Constant::defaultHead, "", 0});

    std::vector<std::string> titles;
    for (const auto& t : share->value("title", Json::array()))
        if (t.is_string()) titles.push_back(t.get<std::string>());
    // At least one title must exist, because the share loop takes a remainder by the number of
    // titles.
    if (titles.empty()) titles.push_back("鹅鹅回家");
    // The built-in addresses come first and so take the first titles; those from the table follow.
    std::vector<std::string> urls = Constant::imageUrlList;
    for (const auto& u : share->value("imageUrl", Json::array()))
        if (u.is_string()) urls.push_back(u.get<std::string>());
    std::set<std::string> seen;
    for (const auto& url : urls) {
        // The prefix test runs first, so addresses outside the resource folder are never put into
        // seen and do not use up a number.
        if (url.rfind(kRes, 0) != 0 || !seen.insert(url).second) continue;
        // Numbers start at 1 and the titles repeat: with three titles, the fourth address has
        // index 3 % 3 = 0 and gets the first one again.
        const int n = static_cast<int>(seen.size());
        out.Add(
            {url.substr(kRes.size()), Art::Share, n, titles[static_cast<size_t>(n - 1) % titles.size()], 0});
    }
    return out.Take();
}

}  // namespace pictures
