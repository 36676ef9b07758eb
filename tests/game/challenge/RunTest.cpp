/*
 * Follows one challenge run from entry to its last win, with its progress figures, reports and
 * scene change. EnterChallenge turns the day's kind and level group into a list of levels left, a
 * list of piece totals and two counters. UpdateChallengeCount then adds one piece to a counter,
 * and PassChallengeLevel takes the first level off the list. Tests that need another plan edit the
 * day record before entering, since the lists are built at that moment.
 */
#include <gtest/gtest.h>

#include "ChallengeFixture.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/World.h"
#include "game/level/data/GameDataMng.h"

using engine::Json;

namespace {

class RunTest : public ChallengeTest {
protected:
    // The numbers in these tests rest on this plan, so the setup fails early if the first day is
    // not kind 1 with group 1.
    void SetUp() override {
        ChallengeTest::SetUp();
        Player(11);
        Start();
        ASSERT_EQ(day().cType, 1);
        ASSERT_EQ(day().levelGroup, 1);
    }
    void Fruit(int group) {
        day().cType = 2;
        day().levelGroup = group;
    }
    void MoveOut(int n) {
        for (int i = 0; i < n; ++i) cm().UpdateChallengeCount();
    }
    // Keys of a report in order, without the three the sink adds.
    static std::vector<std::string> Keys(const Json& params) {
        // The expected lists are not alphabetical ("topic" comes before "count"), so the
        // comparison relies on Json iterating in insertion order.
        std::vector<std::string> keys;
        for (const auto& [k, v] : params.items())
            if (k != "level_id" && k != "challenge_id" && k != "challenge_coin") keys.push_back(k);
        return keys;
    }
};

// Passing shortens the list of levels left from the front. Once it is empty, the current level
// stays at 3 and the index at 3, so a further question still gets a valid level. The win report is
// sent after the move, which is why the first win carries the second stage.
TEST_F(RunTest, EnteringSortsTheGroupAndStartsAtItsFirstLevel) {
    ASSERT_TRUE(cm().EnterChallenge());
    EXPECT_EQ(cm().ChallengeLevels(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(cm().CurGroupLevels(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(cm().TotalList(), (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(cm().CurChallengeLevel(), 1);
    EXPECT_EQ(cm().ChallengeLevelIndex(), 1);
    EXPECT_TRUE(game::GameDataMng::Ins().IsChallengeMode());
    EXPECT_TRUE(log->Contains("========== 当日关卡组 ： 1"));
    EXPECT_TRUE(log->Contains("========== 当日关卡ID列表： 1, 2"));

    cm().PassChallengeLevel();
    EXPECT_EQ(cm().CurChallengeLevel(), 2);
    EXPECT_EQ(cm().ChallengeLevelIndex(), 2);
    EXPECT_EQ(cm().ChallengeLevels(), (std::vector<int32_t>{2, 3}));
    ASSERT_NE(LastReport("challenge_win"), nullptr);
    EXPECT_EQ(LastReport("challenge_win")->params["stage"], "第2小关");

    cm().PassChallengeLevel();
    cm().PassChallengeLevel();
    EXPECT_TRUE(cm().ChallengeLevels().empty());
    EXPECT_EQ(cm().CurChallengeLevel(), 3);
    EXPECT_EQ(cm().ChallengeLevelIndex(), 3);  // capped at the group size
    EXPECT_EQ(LastReport("challenge_win")->params["stage"], "第3小关");

    // Each entry starts the run again.
    cm().EnterChallenge();
    EXPECT_EQ(cm().ChallengeLevels(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(cm().CountList(), (std::array<int32_t, 2>{0, 0}));
}

TEST_F(RunTest, AFruitGroupCountsEveryPieceButFruit) {
    Fruit(1);
    cm().EnterChallenge();
    EXPECT_EQ(cm().ChallengeLevels(), (std::vector<int32_t>{21, 22}));
    EXPECT_EQ(cm().TotalList(), (std::vector<int32_t>{3, 2}));
    EXPECT_TRUE(game::GameDataMng::Ins().IsChallengeSheep());
}

// With 5 of 60 geese out, 55 / 60 is 91.67 percent and is rounded to 92, where whole-number
// division would give 0. With 59 out, 1 / 60 rounds to 2. Counts beyond the total end at 0 left
// and 100 done.
TEST_F(RunTest, ProgressUsesRealDivision) {
    cm().EnterChallenge();  // 10, 20 and 30 geese
    struct Case {
        int movedOut;
        int groupLeft;
        int level;
    } cases[] = {{0, 100, 0}, {5, 92, 50}, {15, 75, 100}, {59, 2, 100}, {60, 0, 100}, {70, 0, 100}};
    int moved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movedOut);
        // Counting accumulates over the rows, so just the difference is added: from 5 to 15 means
        // ten more calls.
        MoveOut(c.movedOut - moved);
        moved = c.movedOut;
        EXPECT_EQ(cm().GetChallengeLevelProgress(), c.groupLeft);
        EXPECT_EQ(cm().GetCurLevelProgress(), c.level);
    }
}

// Wins leave the first counter at 30. The six geese after the last win go to the second one, so
// the group has 60 - 36 = 24 of 60 left, which is 40 percent.
TEST_F(RunTest, AfterTheLastWinGeeseCountOnTheSecondCounter) {
    cm().EnterChallenge();
    MoveOut(30);
    for (int i = 0; i < 3; ++i) cm().PassChallengeLevel();
    MoveOut(6);
    EXPECT_EQ(cm().CountList(), (std::array<int32_t, 2>{30, 6}));
    EXPECT_EQ(cm().GetChallengeLevelProgress(), 40);  // 36 of 60 out
    EXPECT_EQ(cm().GetCurLevelProgress(), 30);         // 6 of the second level's 20
}

// An empty group refuses entry but leaves level 1 as the current one, and its progress reads 0
// left. A single-level group is playable, though it has no second total for the second counter to
// be measured against, hence the 0 after its win.
TEST_F(RunTest, SmallGroupsHaveDefinedAnswers) {
    struct Case {
        const char* name;
        int cType;
        int group;
        bool playable;
        int32_t cur;
        engine::LogLevel level;
        std::string logText;
    } cases[] = {
        {"no levels", 1, 9, false, 1, engine::LogLevel::Error, "========== 当日关卡组 9 没有关卡"},
        {"one level", 2, 2, true, 23, engine::LogLevel::Warning, "========== 当日关卡ID列表： 23（关卡组只有一个关卡）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        day().cType = c.cType;
        day().levelGroup = c.group;
        // Old messages would let a row pass on the text logged by an earlier one.
        log->Clear();
        EXPECT_EQ(cm().EnterChallenge(), c.playable);
        EXPECT_EQ(cm().CurChallengeLevel(), c.cur);
        EXPECT_TRUE(log->Contains(c.level, c.logText));
        EXPECT_EQ(cm().GetChallengeLevelProgress(), c.playable ? 100 : 0);
        EXPECT_EQ(cm().GetCurLevelProgress(), 0);
        MoveOut(2);
        cm().PassChallengeLevel();
        MoveOut(1);
        // Nothing reads past the end of the run's lists.
        EXPECT_EQ(cm().GetCurLevelProgress(), 0);
        EXPECT_EQ(cm().ChallengeLevelIndex(), c.playable ? 1 : 0);
        EXPECT_GE(cm().GetChallengeLevelProgress(), 0);
    }
}

// The value is checked after entering again, so the test fixes what an entry yields, not what
// happens at the moment of choosing.
TEST_F(RunTest, TheFirstTrailingShowsUntilThePlayerChoseATrail) {
    cm().EnterChallenge();
    EXPECT_EQ(cm().ChallengeFirstTrailing(), 3002);
    EXPECT_EQ(game::LevelHooks::ChallengeFirstTrailing(), 3002);
    um().SelectTrailing(3001, 1);  // stores "ChallengeFirstSkin" 1
    cm().EnterChallenge();
    EXPECT_EQ(cm().ChallengeFirstTrailing(), 0);
}

TEST_F(RunTest, LevelReportsCarryTheirParametersInOrder) {
    day().themeID = 11;
    cm().EnterChallenge();
    cm().ChallengeStrat();
    // Both calls count as entries of level 1, which gives the "count" of 2 below and the saved
    // count read after the restart.
    cm().ChallengeStrat();  // a second entry of the same level
    const Report* start = LastReport("challenge_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Keys(start->params),
              (std::vector<std::string>{"challengetype", "group", "id", "topic", "winnum", "count", "stage"}));
    EXPECT_EQ(start->params["challengetype"], "高难度关卡");
    EXPECT_EQ(start->params["group"], 1);
    EXPECT_EQ(start->params["id"], 1);
    EXPECT_EQ(start->params["topic"], 11);
    EXPECT_EQ(start->params["winnum"], 0);
    EXPECT_EQ(start->params["count"], 2);
    EXPECT_EQ(start->params["stage"], "第1小关");
    EXPECT_EQ(start->params["challenge_id"], 1);

    // The report drops the fraction, so 2.5 seconds become a duration of 2. Four of the level's
    // ten geese give the schedule of 40.
    Frames(150);  // 2.5 seconds of game time
    MoveOut(4);
    cm().ChallengeLose("爆炸鹅");
    const Report* lose = LastReport("challenge_lose");
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(Keys(lose->params),
              (std::vector<std::string>{"challengetype", "type", "group", "id", "schedule", "duration", "stage"}));
    EXPECT_EQ(lose->params["type"], "爆炸鹅");
    EXPECT_EQ(lose->params["schedule"], 40);
    EXPECT_DOUBLE_EQ(lose->params["duration"].get<double>(), 2.0);

    cm().PassChallengeLevel();
    const Report* win = LastReport("challenge_win");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Keys(win->params),
              (std::vector<std::string>{"challengetype", "duration", "group", "id", "topic", "count", "stage"}));

    Restart();
    EXPECT_EQ(um().GetEnterLevelCount(1), 2);  // entries are saved at once
    // Set after the restart, because the restart loads the day again and would undo a change made
    // in memory.
    Fruit(1);
    cm().EnterChallenge();
    cm().ChallengeStrat();
    EXPECT_EQ(LastReport("challenge_start")->params["challengetype"], "小羊关卡");
}

// Level code calls static hooks instead of the model. Their effect is read back from the model and
// from a second set of hooks, which shows that they all reach the same run.
TEST_F(RunTest, LevelPlayReachesTheRunThroughItsHooks) {
    cm().EnterChallenge();
    EXPECT_TRUE(game::LevelHooks::ChallengeLevelsLeft());
    game::LevelHooks::UpdateChallengeCount();
    EXPECT_EQ(cm().CountList()[0], 1);
    game::LevelHooks::PassChallengeLevel();
    EXPECT_EQ(game::PlayerHooks::CurChallengeLevel(), 2);
}

// Adds the two game scenes under their real names, with nothing in them but a root object, so that
// a reset can change scene without loading a level.
class RunSceneTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        for (const char* name : {"Game", "EatSheepGame"})
            engine::SceneLoader::RegisterScene(name, [] { engine::GameObject::Create("root"); });
        engine::World::Get().SetActiveSceneName("Home");
    }
    // Scene registrations are static, so they are removed here to keep them out of later tests.
    void TearDown() override {
        engine::SceneLoader::UnregisterScene("Game");
        engine::SceneLoader::UnregisterScene("EatSheepGame");
        RunTest::TearDown();
    }
};

// The third row has a group without levels: the run cannot start, so the player stays in "Home".
TEST_F(RunSceneTest, ResetLoadsTheSceneOfTheDaysKind) {
    struct Case {
        int cType;
        int group;
        std::string scene;
    } cases[] = {{1, 1, "Game"}, {2, 1, "EatSheepGame"}, {1, 9, "Home"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        engine::World::Get().SetActiveSceneName("Home");
        day().cType = c.cType;
        day().levelGroup = c.group;
        cm().ResetChallenge();
        // The load is not expected to finish inside the call, so a few frames pass before the
        // scene name is read.
        Frames(3);
        EXPECT_EQ(engine::World::Get().activeSceneName(), c.scene);
    }
}

}  // namespace
