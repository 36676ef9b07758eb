// Every shipped layout, loaded through the configuration as the game loads it, is cleared by the solver;
// the tables hold what levelgen writes; the kinds come in over the levels as the level rows introduce them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"
#include "tools/levelgen/gen/ContentGenerator.h"
#include "tools/levelgen/model/LevelLoader.h"
#include "tools/levelgen/solve/Solver.h"

using levelgen::LevelLoader;
using levelgen::LoadedLevel;
using levelgen::Solver;

namespace {

// Points into the source tree, so the tests judge the tables as they are kept there and not a copy
// made by the build.
const std::string kConfigDir =
    std::string(VANDRA_SOURCE_DIR) + "/content/" + game::ConfigManager::ConfigFolder;

class ShippedLayoutsTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Capturing starts before the load, because the test of a clean load reads the lines that
        // LoadAll writes.
        log = std::make_unique<engine::LogCapture>();
        cm().LoadAll(kConfigDir);
    }
    void TearDown() override {
        log.reset();
        WorldTest::TearDown();
    }
    static game::ConfigManager& cm() { return game::ConfigManager::Ins(); }
    // Rows come in the order the configuration keeps them. The test of kinds and board sizes
    // compares each row with the ones before it, so it needs that to be level order.
    static std::vector<game::ConfigLevel::Row> Levels() {
        std::vector<game::ConfigLevel::Row> rows;
        for (const auto& [key, row] : cm().getConfig<game::ConfigLevel>()->data()) rows.push_back(row);
        return rows;
    }
    // The kinds on a layout: MovableType numbers, with 6 for clouds and 8, 9 for the covers.
    static std::set<int32_t> Kinds(const std::vector<game::MovableData>& geese,
                                   const std::vector<game::CloudData>& clouds) {
        std::set<int32_t> kinds;
        for (const auto& g : geese) {
            // Type 0 is a plain goose without a mechanism row, so it must be skipped before the
            // lookup is dereferenced.
            if (g.typeID != 0) kinds.insert(cm().MovableTypeCfg(g.typeID)->gooseType);
            if (g.aType == 1) kinds.insert(8);
            if (g.aType == 2) kinds.insert(9);
        }
        if (!clouds.empty()) kinds.insert(6);
        return kinds;
    }
    // Checks the result twice: the search has to report a solution, and its steps, replayed from
    // the start on the same model, have to win. A search that strays from the rules of the
    // simulator fails the second check.
    static void ExpectSolved(const LoadedLevel& level, const std::string& what) {
        const auto result = Solver(level.model).Solve();
        EXPECT_TRUE(result.solved()) << what << ": " << levelgen::SolveResult::StatusName(result.status)
                                     << " after " << result.nodes << " nodes";
        bool won = false;
        std::vector<levelgen::Action> taps;
        for (const auto& s : result.steps) taps.push_back(s.action);
        Solver(level.model).Replay(taps, &won);
        EXPECT_TRUE(won) << what;
    }

    std::unique_ptr<engine::LogCapture> log;
};

TEST_F(ShippedLayoutsTest, TheConfigurationLoadsCleanly) {
    // The closing message of the load is matched to the letter, including the highest level
    // number, so a change of its wording in the loader has to be made here too.
    const std::string done = "所有本地配置加载完成，当前LevelMax: " + std::to_string(cm().LevelMax());
    EXPECT_TRUE(log->Contains(done));
    EXPECT_GE(cm().LevelMax(), 30);
    for (const auto& line : log->lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(ShippedLayoutsTest, EveryMainLevelLayoutIsSolvable) {
    int layouts = 0;
    for (const auto& row : Levels()) {
        for (bool dynamic : {false, true}) {
            // A dynamicsLevel of 0 or less means the row has no dynamic layout, and the second
            // pass is skipped.
            if (dynamic && row->dynamicsLevel <= 0) continue;
            LoadedLevel level;
            std::string error;
            ASSERT_TRUE(LevelLoader::Main(row->level, dynamic, level, &error)) << error;
            ExpectSolved(level,
                         "level " + std::to_string(row->level) + " layout " + std::to_string(level.layoutId));
            ++layouts;
        }
    }
    // Each level adds at least its main layout, so the count cannot be below the highest level;
    // without this an empty table would pass the loop unnoticed.
    EXPECT_GE(layouts, cm().LevelMax());
}

TEST_F(ShippedLayoutsTest, EveryHardLevelLayoutIsSolvableAtBothBoardScales) {
    int layouts = 0;
    for (const auto& [key, row] : cm().getConfig<game::ConfigHardlevel>()->data()) {
        // The first level of a challenge scene is drawn 0.05 smaller than the ones built after it.
        for (float cut : {0.f, 0.05f}) {
            // The cut is handed to the loader, and the scale that results, lvProp, goes into the
            // message to tell the two runs of a row apart.
            LoadedLevel level;
            std::string error;
            ASSERT_TRUE(LevelLoader::Hard(row->level, cut, level, &error)) << error;
            ExpectSolved(level, "hard level " + key + " scale " + std::to_string(level.lvProp));
        }
        ++layouts;
    }
    // Counts rows and not scales, and fails if the hard level table is empty.
    EXPECT_GT(layouts, 0);
}

TEST_F(ShippedLayoutsTest, KindsComeInWithTheLevelThatIntroducesThemAndBoardsGrow) {
    std::map<int32_t, int32_t> introduced;
    // emplace keeps the first entry, so a kind that several rows name counts from the earliest of
    // them.
    for (const auto& row : Levels())
        if (row->mechanism > 0) introduced.emplace(row->mechanism, row->level);
    // The nine are kinds 1 to 5 and 7 from the mechanism rows, 6 for clouds, and 8 and 9 for the
    // two covers.
    EXPECT_EQ(introduced.size(), 9u);
    size_t lastSize = 0;
    for (const auto& row : Levels()) {
        SCOPED_TRACE(row->level);
        auto layout = cm().getLevelMap(row->invokeId);
        ASSERT_TRUE(layout);
        const auto kinds = Kinds(layout->movables, layout->clouds);
        if (row->mechanism > 0) EXPECT_TRUE(kinds.count(row->mechanism)) << "the kind the level introduces";
        // A kind is allowed from its introducing level on, that level included. One that no level
        // introduces makes at() throw, which fails the test as well.
        for (int32_t k : kinds)
            EXPECT_LE(introduced.at(k), row->level) << "kind " << k << " before its level";
        size_t geese = 0;  // the farmer is placed but is no goose of the level
        // Adds 1 for a plain goose or for any kind but 5, the farmer. The test for type 0 comes
        // first so that plain geese never reach the mechanism lookup.
        for (const auto& g : layout->movables)
            geese += g.typeID == 0 || cm().MovableTypeCfg(g.typeID)->gooseType != 5;
        // Boards may stay the same size from one level to the next but may not shrink.
        EXPECT_GE(geese, lastSize);
        lastSize = geese;
    }
    EXPECT_GE(lastSize, 90u);
    bool guide = false;
    // Cell 405 is the one the generator test uses for its guide goose; the first level must have a
    // goose there.
    for (const auto& g : cm().getLevelMap(cm().GetLevelConfigById(1)->invokeId)->movables)
        guide |= g.index == "405";
    EXPECT_TRUE(guide);
}

TEST_F(ShippedLayoutsTest, LongGeeseUseMechanismEighteen) {
    int longGeese = 0;
    // Looks up the kind and then demands the id, so another mechanism row of kind 7 fails as soon
    // as a layout uses it. Both the main and the hard tables go through here.
    auto check = [&](const std::vector<game::MovableData>& geese) {
        for (const auto& g : geese) {
            if (g.typeID == 0) continue;
            if (cm().MovableTypeCfg(g.typeID)->gooseType == 7) {
                EXPECT_EQ(g.typeID, 18);
                ++longGeese;
            }
        }
    };
    for (const auto& [key, map] : cm().getConfig<game::ConfigLevelMap>()->data()) check(map->movables);
    for (const auto& [key, map] : cm().getConfig<game::ConfigHardLevelMap>()->data()) check(map->movables);
    // Without a long goose on any layout the check above would have proved nothing.
    EXPECT_GT(longGeese, 0);
}

// Generates all content again from the default seed and compares it with the shipped files. A
// change to the generator or the writer that alters the output therefore fails here until the
// tables are written anew.
TEST_F(ShippedLayoutsTest, TheTablesHoldWhatLevelgenWrites) {
    const levelgen::ContentGenerator generator(levelgen::ContentGenerator::kDefaultSeed);
    levelgen::ContentGenerator::Report report;
    std::string error;
    ASSERT_TRUE(generator.Run(report, &error)) << error;
    const auto tables = generator.Tables(report, kConfigDir, &error);
    ASSERT_EQ(tables.size(), 2u) << error;
    for (const auto& [path, text] : tables) {
        // Binary mode keeps line ends as they are, since the comparison is byte for byte.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream shipped;
        shipped << in.rdbuf();
        // Comparing inside EXPECT_TRUE keeps a failure to one line; EXPECT_EQ would print both
        // tables in full.
        EXPECT_TRUE(shipped.str() == text) << path << " is not what levelgen writes: run levelgen";
    }
}

}  // namespace
