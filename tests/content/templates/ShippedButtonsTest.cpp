/*
 * Searches the shipped templates and scenes for buttons that lack the press animation and lists
 * them by path. A recursive walk collects them over all files, and the test expects the list to be
 * empty. A separate count of buttons shows that the search had something to look at.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Paths of the objects that carry a Button but not its press animation (and so no "btn" sound).
void SilentButtons(const Json& node, const std::string& path, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    const std::string here = path + "/" + node.value("name", std::string("?"));
    bool button = false, animated = false;
    if (node.contains("components") && node["components"].is_array())
        for (const auto& c : node["components"]) {
            const std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
            // Both flags gather over all components before they are compared, so the order in
            // which a node lists them doesn't matter.
            button = button || type == "Button";
            animated = animated || type == "ButtonScaleAnimation";
        }
    // A silent button doesn't end the walk: its children are searched too, with its path in front
    // of theirs.
    if (button && !animated) out.push_back(here);
    if (node.contains("children") && node["children"].is_array())
        for (const auto& child : node["children"]) SilentButtons(child, here, out);
}

}  // namespace

TEST(ShippedButtons, EveryButtonOfATemplateOrSceneAnimatesAndSoundsItsPress) {
    const fs::path assets = fs::path(VANDRA_SOURCE_DIR) / "content" / "Assets";
    int buttons = 0;
    std::vector<std::string> silent;
    for (const char* folder : {"uiPrefab", "Scene", "3dScene"}) {
        if (!fs::is_directory(assets / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // With exceptions turned off, a broken file gives a discarded value, and the next line
            // can name the file.
            const Json root = Json::parse(in, nullptr, false);
            ASSERT_FALSE(root.is_discarded()) << entry.path();
            // dump() writes without spaces, so the search text matches however the file itself is
            // laid out.
            const std::string text = root.dump();
            for (size_t at = text.find("\"type\":\"Button\""); at != std::string::npos;
                 at = text.find("\"type\":\"Button\"", at + 1))
                ++buttons;
            SilentButtons(root, entry.path().filename().string(), silent);
        }
    }
    EXPECT_GT(buttons, 20);
    EXPECT_EQ(silent, std::vector<std::string>{});
}
