/*
 * Plays the solver's steps on the game's own fruit board and compares the two around each tap, so
 * a difference in the rules shows at the step where it first matters. SetUp() gives both sides the
 * same shipped tables, through FruitTables for the solver and SetTable() for the game. A test gets
 * a board from Enter() or NextScene() and then calls Replay() with the level that this board
 * shows.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/SceneLoader.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/fruit/FruitFixture.h"
#include "tools/fruitgen/gen/FruitTables.h"
#include "tools/fruitgen/solve/FruitSolver.h"

namespace {

// The solver's taps, made on the game's own fruit board with the shipped tables, win every level.
class FruitGameReplayTest : public fruittest::FruitTest {
  protected:
    void SetUp() override {
        FruitTest::SetUp();
        std::string error;
        ASSERT_TRUE(fruitgen::FruitTables::Load(config, tables, &error)) << error;
        for (const char* name : {"sheeplevel", "sheepLevelMap"}) {
            std::ifstream in(config + "/" + name + ".json");
            // The rows lie under a top-level key with the same name as the file.
            SetTable(name, engine::Json::parse(in)[name]);
        }
        SetPublic({{"noOps", 5}, {"fruitMoveNum", 3}, {"fruitRefreshNum", 5}});
    }
    // Plays the level now on the board with the solver's taps; false when a tap finds no goose.
    bool Replay(int level) {
        fruitgen::FruitLayout layout;
        std::string error;
        EXPECT_TRUE(tables.LayoutOf(tables.rows.at(level), layout, &error)) << error;
        const auto solution = fruitgen::FruitSolver().Solve(layout);
        EXPECT_TRUE(solution.solved);
        EXPECT_EQ(logic().eatLevel, level);
        Frames(5);  // covers load
        for (const auto& step : solution.steps) {
            // The solver names a goose by its position in the layout's pieces, the game by the
            // index stored in the piece, so the step is translated here.
            auto* goose = logic().GetAnimalByIndex(layout.pieces[static_cast<size_t>(step.piece)].index);
            if (!goose) return false;
            // Checked before the tap, so a goose that an earlier tap left on a different cell is
            // noticed here.
            EXPECT_EQ(goose->PrevPosIndex, step.cell);
            TapAndSettle(goose);
            const auto live = logic().Animals();
            const bool onBoard = std::find(live.begin(), live.end(), goose) != live.end();
            EXPECT_EQ(onBoard, !step.left) << "goose " << goose->ObjIndex();
        }
        // True only means that every tap found its goose. Whether the level was won is left for
        // the caller to check.
        RunUntil([this] { return logic().isWin || state().GameState() != 0; }, 600);
        return true;
    }
    void NextScene() {
        // Holding the old root lets the wait tell it from the new one; otherwise the wait could
        // end at once on the scene being left.
        engine::Ref<game::EatGameRoot> before(engine::World::Get().FindObjectOfType<game::EatGameRoot>());
        game::ResourceManager::LoadScene("EatSheepGame");
        RunUntil([&before] {
            auto* root = engine::World::Get().FindObjectOfType<game::EatGameRoot>();
            return root && root != before.get() && root->Built();
        });
    }

    const std::string config = std::string(VANDRA_CONTENT_DIR) + "/Assets/Config";
    fruitgen::FruitTables tables;
};

TEST_F(FruitGameReplayTest, TheGuideLevelThenEveryDaysLevels) {
    // The guide level, before the day's first level.
    day().levelGroup = 1;
    Enter();
    ASSERT_TRUE(Replay(1));
    EXPECT_TRUE(logic().isWin);
    EXPECT_EQ(um().eatGuideLevel(), 1);
    EXPECT_EQ(scenes, (std::vector<std::string>{"EatSheepGame"}));
    for (int group = 1; group <= 3; ++group) {
        SCOPED_TRACE(group);
        day().levelGroup = group;
        // Cleared so that the check after the first level sees only what this group's win added.
        scenes.clear();
        Enter();
        const int first = cm().CurChallengeLevel();
        ASSERT_TRUE(Replay(first));
        EXPECT_EQ(scenes, (std::vector<std::string>{"EatSheepGame"}));  // the day's next level
        NextScene();
        ASSERT_TRUE(Replay(first + 1));
        // The second level ends the day, so the game state is checked here instead of another
        // scene load.
        EXPECT_EQ(state().GameState(), 1);
        Frames(40);
        EXPECT_TRUE(Opened("ChallengeSucDialog"));
        // Forgets this group's dialog, so the next group has to open its own.
        views.clear();
    }
}

}  // namespace
