// The board of a level that introduces a kind shows the number the kind's dialog tells: the check that
// levelgen runs on what it writes and on the shipped tables, in process and as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "TestWorld.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"
#include "tools/levelgen/gen/IntroducedKindCheck.h"

using levelgen::IntroducedKindCheck;

namespace {

namespace fs = std::filesystem;

// Bombs: the kind's own row tells 3, the layout rows take 3 (11) or 5 (12). Countdowns: 45 and 30.
const char* kMechanism = R"({"mechanism": {
    "1": {"id": 1, "gooseType": 1, "typeValue": 3}, "2": {"id": 2, "gooseType": 2, "typeValue": 45},
    "11": {"id": 11, "gooseType": 1, "typeValue": 3}, "12": {"id": 12, "gooseType": 1, "typeValue": 5},
    "13": {"id": 13, "gooseType": 2, "typeValue": 45}, "14": {"id": 14, "gooseType": 2, "typeValue": 30},
    "16": {"id": 16, "gooseType": 4, "typeValue": 0}}})";
// Level 3 introduces the bomb on layout 3 (its dynamic layout 103); level 4 introduces the rebound, which
// has no row of its own.
const char* kLevels = R"({"level": {
    "3": {"level": 3, "invokeId": 3, "mechanism": 1, "dynamicsLevel": 103},
    "4": {"level": 4, "invokeId": 4, "mechanism": 4, "dynamicsLevel": 0},
    "5": {"level": 5, "invokeId": 5, "mechanism": 0, "dynamicsLevel": 0}}})";

game::MovableData Goose(const std::string& cell, int32_t typeID) {
    game::MovableData g;
    g.index = cell;
    g.typeID = typeID;
    return g;
}

class IntroducedKindCheckTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        log = std::make_unique<engine::LogCapture>();
        game::ConfigManager::Ins().LoadAllConfig(
            {game::ConfigTextAsset{"mechanism", kMechanism}, game::ConfigTextAsset{"level", kLevels}});
    }
    void TearDown() override {
        log.reset();
        WorldTest::TearDown();
    }
    std::vector<std::string> Check(const std::map<int32_t, std::vector<game::MovableData>>& layouts) {
        return IntroducedKindCheck::Disagreements([&layouts](int32_t id) {
            auto it = layouts.find(id);
            return it == layouts.end() ? nullptr : &it->second;
        });
    }
    std::unique_ptr<engine::LogCapture> log;
};

TEST_F(IntroducedKindCheckTest, FlagsEveryGooseOfTheIntroducedKindWithAnotherNumber) {
    struct Case {
        const char* what;
        std::map<int32_t, std::vector<game::MovableData>> layouts;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"bombs of the told number, other kinds of any number",
         {{3, {Goose("403", 11), Goose("404", 14), Goose("405", 0)}}, {4, {Goose("403", 12)}}},
         {}},
        {"a bomb of 5 where the dialog tells 3",
         {{3, {Goose("403", 11), Goose("436", 12)}}},
         {"level 3 introduces kind 1 with 3, but layout 3 holds mechanism 12 with 5 on cell 436"}},
        {"the dynamic layout too",
         {{3, {Goose("403", 11)}}, {103, {Goose("463", 12)}}},
         {"level 3 introduces kind 1 with 3, but layout 103 holds mechanism 12 with 5 on cell 463"}},
        {"a level that introduces nothing may hold any bomb", {{5, {Goose("403", 12)}}}, {}},
        {"a missing layout is no disagreement", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Check(c.layouts), c.expected) << c.what;
}

TEST_F(IntroducedKindCheckTest, TheIdsThatAgreeWithAKindsOwnRow) {
    EXPECT_EQ(IntroducedKindCheck::AgreeingIds(1), std::vector<int32_t>{11});
    EXPECT_EQ(IntroducedKindCheck::AgreeingIds(2), std::vector<int32_t>{13});
    // Without its own row nothing is told: every layout row of the kind will do.
    EXPECT_EQ(IntroducedKindCheck::AgreeingIds(4), std::vector<int32_t>{16});
    EXPECT_EQ(IntroducedKindCheck::AgreeingIds(3), std::vector<int32_t>{});
}

int Levelgen(const std::string& args, const fs::path& out) {
    const std::string exe = std::string(VANDRA_BINARY_DIR) + "/tools/levelgen/levelgen";
    const int status = std::system((exe + " " + args + " >" + out.string() + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// levelgen --check finds no disagreement in the shipped tables and fails on a copy whose introducing level
// holds a bomb of another number, naming it.
TEST(LevelgenCheckCommand, FailsOnABoardThatDisagreesWithItsIntroduction) {
    const fs::path dir = fs::temp_directory_path() / ("levelgen_check_" + std::to_string(::getpid()));
    const fs::path config = dir / game::ConfigManager::ConfigFolder;
    fs::remove_all(dir);
    fs::create_directories(config.parent_path());
    fs::copy(fs::path(VANDRA_SOURCE_DIR) / "content" / game::ConfigManager::ConfigFolder, config,
             fs::copy_options::recursive);
    const fs::path out = dir / "out.txt";
    // Whether the rest of the tables match what this build generates is ShippedLayoutsTest's: here only
    // the introductions count.
    Levelgen("--check --content " + dir.string(), out);
    EXPECT_EQ(Read(out).find("introduces"), std::string::npos) << Read(out);

    std::ifstream in(config / "levelMap.json");
    engine::Json table = engine::Json::parse(in);
    in.close();
    bool changed = false;
    for (auto& g : table["levelMap"]["3"]["movables"])
        if (!changed && g["typeID"] == 11) g["typeID"] = 12, changed = true;
    ASSERT_TRUE(changed) << "level 3 shows its bombs";
    std::ofstream(config / "levelMap.json", std::ios::trunc) << table.dump(1);
    EXPECT_EQ(Levelgen("--check --content " + dir.string(), out), 1);
    EXPECT_NE(Read(out).find("level 3 introduces kind 1 with 3, but layout 3 holds mechanism 12 with 5"),
              std::string::npos)
        << Read(out);
    fs::remove_all(dir);
}

}  // namespace
