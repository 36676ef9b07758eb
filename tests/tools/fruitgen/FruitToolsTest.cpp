/*
 * Checks the fruit level tools from the rules up: FruitBoardState is tapped on small hand-made
 * boards, FruitSolver gets boards with a known answer, and then the shipped tables, the generator
 * and the command line programs are checked. Cells are numbered x + 30 * y throughout. Files that
 * a test writes go to the temp directory under a name with the process id.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/fruitgen/gen/FruitContent.h"
#include "tools/fruitgen/gen/FruitGenerator.h"
#include "tools/fruitgen/gen/FruitTables.h"
#include "tools/fruitgen/script/FruitTapScript.h"
#include "tools/fruitgen/sim/FruitBoardState.h"
#include "tools/fruitgen/solve/FruitSolver.h"

namespace {

namespace fs = std::filesystem;
using fruitgen::Face;
using fruitgen::FruitBoardState;
using fruitgen::FruitLayout;
using fruitgen::Piece;

const std::string kConfig = std::string(VANDRA_CONTENT_DIR) + "/Assets/Config";

// Builds a goose at (x, y); for example (5, 9) becomes cell 5 + 30 * 9 = 275. The arguments run in
// another order than Piece's members: face and colour come before kind here, but kind comes first
// in Piece.
Piece G(int x, int y, Face f, int color = 1, int kind = 2, int time = 0, int cover = 0, int val = 0) {
    return {x + 30 * y, kind, f, color, time, cover, val};
}
// A fruit is kind 1. The face is given only because colour comes after it in Piece; the members
// left out keep their defaults.
Piece F(int x, int y, int color) { return {x + 30 * y, 1, Face::up, color}; }
FruitLayout Board(std::vector<Piece> pieces) {
    FruitLayout l;
    l.pieces = std::move(pieces);
    return l;
}

TEST(FruitRulesModel, ATapByTheModesRules) {
    struct Case {
        const char* what;
        std::vector<Piece> board;
        int goose;  // index among the geese
        bool left;
        int cells;
        int eaten;
        bool lost;
    };
    // Cells are counted from the start at (5, 5). Leaving to the right takes 25, which ends at x =
    // 30, one past the last column. A blocked goose stops on the cell before the obstacle: with
    // another colour at x = 9 it ends at x = 8, so the count is 3.
    const std::vector<Case> cases = {
        {"free way out", {G(5, 5, Face::right)}, 0, true, 25, 0, false},
        {"eats its colour on the way",
         {G(5, 5, Face::right, 1), F(7, 5, 1), F(9, 5, 1)},
         0,
         true,
         25,
         2,
         false},
        {"stops before another colour",
         {G(5, 5, Face::right, 1), F(7, 5, 1), F(9, 5, 2)},
         0,
         false,
         3,
         1,
         false},
        {"stops before a goose", {G(5, 5, Face::up), G(5, 9, Face::left, 2)}, 0, false, 3, 0, false},
        {"bumps on the spot", {G(5, 5, Face::down), G(5, 4, Face::left, 2)}, 0, false, 0, 0, false},
        {"a bomb of 1 never blows",
         {G(5, 5, Face::down, 1, 4, 1), G(5, 4, Face::left, 2)},
         0,
         false,
         0,
         0,
         false},
        {"a bomb of 2 blows at its second bump",
         {G(5, 5, Face::down, 1, 4, 2), G(5, 4, Face::left, 2)},
         0,
         false,
         0,
         0,
         false},
        {"a shell still shut refuses", {G(5, 5, Face::right, 1, 2, 0, 1, 1)}, 0, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new board because Tap() changes the one it is called on.
        FruitBoardState s(Board(c.board));
        const auto r = s.Tap(c.goose);
        EXPECT_EQ(r.left, c.left);
        EXPECT_EQ(r.cells, c.cells);
        EXPECT_EQ(r.eaten, c.eaten);
        EXPECT_EQ(r.lost, c.lost);
    }
    // The table taps each board once, so the second bump is tested here on one board that keeps
    // its state between the taps.
    FruitBoardState bomb(Board({G(5, 5, Face::down, 1, 4, 2), G(5, 4, Face::left, 2)}));
    EXPECT_FALSE(bomb.Tap(0).lost);
    EXPECT_TRUE(bomb.Tap(0).lost);
}

TEST(FruitRulesModel, GeeseReachingTheTrackStepTheCovers) {
    // Geese 2 and 3 differ in their cover. Cover 1 with value 2 is a shell that opens after two
    // geese have left; cover 2 is a switch that starts shut and flips at each departure.
    FruitBoardState s(Board({G(5, 5, Face::right), G(5, 10, Face::right), G(10, 20, Face::up, 1, 2, 0, 1, 2),
                             G(12, 20, Face::up, 1, 2, 0, 2, 1)}));
    EXPECT_TRUE(s.Locked(2));
    EXPECT_TRUE(s.Locked(3));
    EXPECT_TRUE(s.Tap(0).left);
    EXPECT_TRUE(s.Locked(2));
    EXPECT_FALSE(s.Locked(3));  // the switch flipped open
    EXPECT_TRUE(s.Tap(1).left);
    EXPECT_FALSE(s.Locked(2));  // the shell broke
    EXPECT_TRUE(s.Locked(3));   // and the switch shut again
}

TEST(FruitSolverTest, SolvesOrProvesStuck) {
    // (5, 5) must wait for (5, 9) to leave; two geese nose to nose never leave.
    const auto solved = fruitgen::FruitSolver().Solve(Board({G(5, 5, Face::up), G(5, 9, Face::left, 2)}));
    ASSERT_TRUE(solved.solved);
    ASSERT_EQ(solved.steps.size(), 2u);
    // Cell 5 + 30 * 9 is the goose at (5, 9), which blocks the other one and so must come first.
    EXPECT_EQ(solved.steps[0].cell, 5 + 270);
    const auto stuck = fruitgen::FruitSolver().Solve(Board({G(5, 5, Face::right), G(6, 5, Face::left, 2)}));
    EXPECT_FALSE(stuck.solved);
    // A countdown too short for the way out is a dead end.
    const auto late = fruitgen::FruitSolver().Solve(Board({G(5, 5, Face::right, 1, 3, 5)}));
    EXPECT_FALSE(late.solved);
}

TEST(FruitShippedLayouts, EveryLevelRowsLayoutIsSolvable) {
    fruitgen::FruitTables tables;
    std::string error;
    ASSERT_TRUE(fruitgen::FruitTables::Load(kConfig, tables, &error)) << error;
    ASSERT_GE(tables.rows.size(), 7u);
    // Remembers whether a rotated row was met. Without one the loop could pass and no turned
    // layout would have been solved.
    bool turned = false;
    for (const auto& [level, row] : tables.rows) {
        SCOPED_TRACE(level);
        FruitLayout layout;
        ASSERT_TRUE(tables.LayoutOf(row, layout, &error)) << error;
        const auto r = fruitgen::FruitSolver().Solve(layout);
        EXPECT_TRUE(r.solved);
        turned = turned || row.rotated;
        if (level == 1) {
            // The guide goose can go first.
            fruitgen::FruitBoardState s(layout);
            // Cell 370 is (10, 12), since 10 + 30 * 12 = 370. The board is new, so this tap is the
            // first move made on it.
            for (int g = 0; g < static_cast<int>(s.geese.size()); ++g)
                if (s.geese[static_cast<size_t>(g)].cell == 370) EXPECT_TRUE(s.Tap(g).left);
        }
    }
    EXPECT_TRUE(turned);
}

TEST(FruitShippedLayouts, TheTablesHoldWhatFruitgenWritesAndACheckFailsOnAChange) {
    EXPECT_EQ(std::system((std::string(FRUITGEN_BIN) + " --check > /dev/null").c_str()), 0);
    const fs::path dir = fs::temp_directory_path() / ("fruitgen_check_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // This table is copied unchanged, so only the edit to the map table can make the check fail.
    fs::copy_file(kConfig + "/sheeplevel.json", dir / "sheeplevel.json");
    std::ifstream in(kConfig + "/sheepLevelMap.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string changed = text.str();
    const auto at = changed.find("\"objType\": 2");
    ASSERT_NE(at, std::string::npos);
    // The searched text is 12 characters long and is replaced by one of the same length. The JSON
    // stays well formed, so the tool meets different data and not a parse error.
    changed.replace(at, 12, "\"objType\": 4");
    // The temporary stream is closed at the end of this statement, so the whole file is written
    // before the tool reads it.
    std::ofstream(dir / "sheepLevelMap.json") << changed;
    const int rc = std::system(
        (std::string(FRUITGEN_BIN) + " --check --config " + dir.string() + " 2>/dev/null").c_str());
    EXPECT_NE(rc, 0);
    fs::remove_all(dir);
}

TEST(FruitShippedLayouts, GenerationIsSeededAndProvedSolvable) {
    const fruitgen::FruitGenerator gen;
    const auto plan = fruitgen::FruitPlan::ForLevel(7, false);
    // Same plan, same second argument and same seed: the JSON texts compared below must match
    // exactly.
    const auto a = gen.Generate(plan, 0.9f, 11);
    const auto b = gen.Generate(plan, 0.9f, 11);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->ToJson(), b->ToJson());
    EXPECT_EQ(a->GooseCount(), plan.geese);
    EXPECT_TRUE(fruitgen::FruitSolver().Solve(*a).solved);
    const auto turned = gen.Generate(fruitgen::FruitPlan::ForLevel(5, true), 0.9f, 3);
    ASSERT_TRUE(turned);
    // The last argument picks the area for a turned board, matching the true given to ForLevel().
    for (const Piece& p : turned->pieces) EXPECT_TRUE(fruitgen::FruitGenerator::InArea(p.x(), p.y(), true));
}

TEST(FruitTapScriptTest, SolveWritesClicksUnderTheFruitCamera) {
    const fs::path out = fs::temp_directory_path() / ("fruitsolve_" + std::to_string(::getpid()) + ".json");
    // The exit status must be 0 before the output file is read.
    ASSERT_EQ(std::system((std::string(FRUITSOLVE_BIN) + " --level 1 --start 4 --input-out " + out.string() +
                           " > /dev/null")
                              .c_str()),
              0);
    std::ifstream in(out);
    const auto events = engine::Json::parse(in);
    // Reading events[0] below needs at least one event.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0]["action"], "click");
    // With --start 4 the first click may not come before 4.0.
    EXPECT_GE(events[0]["time"].get<double>(), 4.0);
    for (const auto& e : events) {
        // The strict bounds keep each click inside a 750 by 1334 area and off its edges.
        EXPECT_GT(e["x"].get<double>(), 0.0);
        EXPECT_LT(e["x"].get<double>(), 750.0);
        EXPECT_GT(e["y"].get<double>(), 0.0);
        EXPECT_LT(e["y"].get<double>(), 1334.0);
    }
    fs::remove(out);
    // A level that cannot be played has to end in a non-zero exit status.
    EXPECT_NE(std::system((std::string(FRUITSOLVE_BIN) + " --level 999 2>/dev/null").c_str()), 0);
}

}  // namespace
