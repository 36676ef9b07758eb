/*
 * Checks how getLoopLevel turns a level past the last one into a level from the public table's
 * levelLoop range. LoadLevels fills the level table, which sets the last level, and adds the
 * range; the tests then cover ordinary cycles, extreme ranges and unusable ones.
 */
#include <limits>
#include <string>
#include <vector>

#include "ConfigTestFixture.h"

using engine::Json;
using engine::LogLevel;

class LoopLevelTest : public ConfigTest {
protected:
    void LoadLevels(int count, const std::string& publicText) {
        Json rows = Json::object();
        // Rows run from 1 to count without gaps, so the last level equals count.
        for (int i = 1; i <= count; ++i) rows[std::to_string(i)] = {{"level", i}};
        std::vector<std::pair<std::string, std::string>> files = {{"level", Json{{"level", rows}}.dump()}};
        // Empty text leaves the public table unloaded, which differs from a public row without
        // levelLoop.
        if (!publicText.empty()) files.emplace_back("public", publicText);
        Load(files);
        log().Clear();
    }
};

TEST_F(LoopLevelTest, LevelsPastTheLastCycleThroughTheLoop) {
    LoadLevels(100, R"({"public": {"levelLoop": [51, 100]}})");
    // The answer is 51 + (level - 101) mod 50, with the remainder kept at 0 or above. Level 151
    // gives 50 mod 50 = 0, so 51; the largest int gives 46, so 97; level 1 gives -100 mod 50 = 0,
    // so 51.
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {101, 51}, {102, 52}, {150, 100}, {151, 51}, {250, 100}, {251, 51},
        {std::numeric_limits<int32_t>::max(), 97},
        // Not asked by callers (they only pass levels above the last), yet answered inside the range.
        {100, 100}, {1, 51}, {std::numeric_limits<int32_t>::min(), 52},
    };
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE(level);
        int32_t answer = cm().getLoopLevel(level);
        EXPECT_EQ(answer, expected);
        EXPECT_GE(answer, 51);
        EXPECT_LE(answer, 100);
    }
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(LoopLevelTest, SingleLevelLoopAndExtremeRangesStayDefined) {
    LoadLevels(10, R"({"public": {"levelLoop": [7, 7]}})");
    EXPECT_EQ(cm().getLoopLevel(11), 7);
    EXPECT_EQ(cm().getLoopLevel(5000), 7);

    game::ConfigManager::ResetInstance();
    // This range holds 2^32 levels, more than 32 bits can count, so the arithmetic must be wider.
    LoadLevels(10, R"({"public": {"levelLoop": [-2147483648, 2147483647]}})");
    EXPECT_EQ(cm().getLoopLevel(11), std::numeric_limits<int32_t>::min());
    // The offset is 2147483647 - 11 = 2147483636, and the answer is -12.
    EXPECT_EQ(cm().getLoopLevel(std::numeric_limits<int32_t>::max()),
              static_cast<int32_t>(int64_t{std::numeric_limits<int32_t>::min()} + std::numeric_limits<int32_t>::max() - 11));
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(LoopLevelTest, BadRangesAreLoggedAndPlayTheLastLevel) {
    struct Case {
        const char* publicText;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {R"({"public": {"levelLoop": []}})", "[]"},
        {R"({"public": {"comboTime": 3}})", "[]"},
        {R"({"public": {"levelLoop": [30]}})", "[30]"},
        {R"({"public": {"levelLoop": [60, 50]}})", "[60,50]"},
        {"", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.publicText);
        game::ConfigManager::ResetInstance();
        LoadLevels(100, c.publicText);
        EXPECT_EQ(cm().getLoopLevel(101), 100);
        EXPECT_EQ(TextsAt(LogLevel::Error),
                  std::vector<std::string>{std::string("levelLoop ") + c.shown +
                                           " is no level range; level 101 plays the last level 100"});
    }
}
