/*
 * Measures how well labels stand out from the coloured blocks they lie on, and lists those below
 * the floor. Colours are parsed from hex, turned into luminances and compared as a ratio; a
 * recursive walk applies this to each block and its direct Text children. One test tries the
 * measure on known pairs, the other runs it over the shipped templates and scenes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Below this ratio of relative luminances a label is hard to read on its badge (the usual floor for large
// text and interface marks).
constexpr double kMinContrast = 3.0;

// The colour of "#RRGGBB" or "#RRGGBBAA" as red, green, blue and alpha from 0 to 1.
std::optional<std::array<double, 4>> Parse(const std::string& hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex[0] != '#') return std::nullopt;
    std::array<double, 4> out{0, 0, 0, 1};
    // Seven characters give three channels and nine give four; without the fourth, alpha stays at
    // 1. "#7E57C2" starts with 7E, which is 126 / 255, or about 0.49. Digits that aren't hex can
    // make stoi throw.
    for (size_t i = 0; i * 2 + 1 < hex.size(); ++i)
        out[i] = std::stoi(hex.substr(1 + i * 2, 2), nullptr, 16) / 255.0;
    return out;
}

// Undoes the sRGB curve before weighing the channels. The weights add up to 1, so black gives 0
// and white 1; alpha plays no part.
double Luminance(const std::array<double, 4>& c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c[0]) + 0.7152 * lin(c[1]) + 0.0722 * lin(c[2]);
}

// The order of the two colours doesn't matter. The ratio runs from 1 for equal colours to 21 for
// black on white, and the 0.05 keeps black from dividing by zero.
double Contrast(const std::array<double, 4>& a, const std::array<double, 4>& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Gives the first component of the type, as a pointer into node that is good only while node
// lives.
const Json* ComponentOf(const Json& node, const std::string& type) {
    if (!node.contains("components") || !node["components"].is_array()) return nullptr;
    for (const auto& c : node["components"])
        if (c.is_object() && c.value("type", std::string()) == type) return &c;
    return nullptr;
}

// "path: ratio" for every plain label drawn straight on an opaque coloured block that reads too faintly.
void FaintLabels(const Json& node, const std::string& path, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    const std::string here = path + "/" + node.value("name", std::string("?"));
    const Json* image = ComponentOf(node, "Image");
    const auto fill = image ? Parse(image->value("color", std::string())) : std::nullopt;
    const bool children = node.contains("children") && node["children"].is_array();
    // The block must be all but solid, or what lies behind it would change the colour seen: alpha
    // FD (0.992) passes, FC (0.988) does not.
    if (fill && (*fill)[3] >= 0.99 && children)
        for (const auto& child : node["children"]) {
            const Json* text = child.is_object() ? ComponentOf(child, "Text") : nullptr;
            // An outline sets the letters off from the block by itself, so the ink alone would say
            // little about them.
            if (!text || text->value("outlineWidth", 0.0) > 0.0) continue;
            const auto ink = Parse(text->value("color", std::string("#000000")));
            if (!ink) continue;
            const double ratio = Contrast(*fill, *ink);
            if (ratio < kMinContrast)
                out.push_back(here + "/" + child.value("name", std::string("?")) + ": " +
                              std::to_string(ratio));
        }
    // Goes on below blocks of any kind, so a block nested deeper is judged with its own labels.
    if (children)
        for (const auto& child : node["children"]) FaintLabels(child, here, out);
}

}  // namespace

TEST(ShippedLabelContrast, TheContrastMeasureSeparatesReadableFromFaintPairs) {
    struct Case {
        const char* fill;
        const char* ink;
        bool readable;
    };
    // On the purple the brown reaches a ratio of about 1.96 and white about 5.2, so the floor of 3
    // falls clearly between them.
    const std::vector<Case> cases = {
        {"#7E57C2", "#5A3A1E", false},  // dark brown on the tier purple
        {"#7E57C2", "#FFFFFF", true},  {"#F6A23C", "#5A3A1E", true},
        {"#FFF4DC", "#5A3A1E", true},  {"#EAD7B0", "#B89B6E", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fill) + " " + c.ink);
        EXPECT_EQ(Contrast(*Parse(c.fill), *Parse(c.ink)) >= kMinContrast, c.readable);
    }
}

TEST(ShippedLabelContrast, EveryLabelOnAColouredBadgeReadsAgainstIt) {
    const fs::path assets = fs::path(VANDRA_SOURCE_DIR) / "content" / "Assets";
    int files = 0;
    std::vector<std::string> faint;
    for (const char* folder : {"uiPrefab", "Scene", "EatSheepRes"}) {
        if (!fs::is_directory(assets / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const Json root = Json::parse(in, nullptr, false);
            ASSERT_FALSE(root.is_discarded()) << entry.path();
            ++files;
            FaintLabels(root, entry.path().filename().string(), faint);
        }
    }
    // Folders that don't exist are skipped, so without this count an empty search would pass.
    EXPECT_GT(files, 40);
    EXPECT_EQ(faint, std::vector<std::string>{});
}
