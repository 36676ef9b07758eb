/*
 * Checks the daily tasks from the draw on a new day to the payment of tasks and gift box. Progress
 * is added per kind, a task becomes ready when its kind reaches the table's taskParam, and
 * collecting it pays the award and its feathers; enough feathers open the gift box. Task and box
 * states both run 0 for not ready, 1 for ready and 2 for paid. StartWithTasks puts the model on a
 * fixed day with chosen tasks, and restarts show what was saved.
 */
#include <gtest/gtest.h>

#include <set>

#include "PlayerTables.h"
#include "PlayerTestFixture.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/storage/RedDotType.h"
#include "game/player/award/AwardType.h"
#include "game/player/sign/DayTaskType.h"

using engine::Json;
using game::DayTaskType;

namespace {

class DayTaskTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        LoadTables(PlayerTables());
    }
    // A returning player on the same day whose tasks are the given ones.
    void StartWithTasks(std::vector<int32_t> ids, Json extra = Json::object()) {
        game::DayTaskDataType tasks;
        // This date must be the day of kNow, otherwise start-up would treat the tasks as those of
        // another day and replace them.
        tasks.date = "2026-12-26";
        tasks.taskIds = std::move(ids);
        extra["user_isNew"] = false;
        extra["user_loginTime"] = kNow;
        // A caller that passes its own task data wins, and ids is then ignored. Tests use this to
        // start with feathers already earned.
        if (!extra.contains("user_dayTaskData")) extra["user_dayTaskData"] = Json(tasks).dump();
        Stored(extra);
        Restart();
    }
    const std::vector<int32_t> group1{101, 102, 103};
    const std::vector<int32_t> group2{201, 202, 203};
};

TEST_F(DayTaskTest, ANewDayDrawsOneGroupInTableOrderAndResetsEverything) {
    std::set<std::vector<int32_t>> drawn;
    // One draw shows just one group, so several fixed seeds are tried. They keep the test
    // repeatable while still letting both groups appear.
    for (int seed = 1; seed <= 12; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        StartWithTasks({201, 202, 203});
        // kNow and kDay are in seconds and the clock takes milliseconds.
        clock->SetNowMs((kNow + kDay) * 1000);
        // The old day's record has a value in every progress field, so that a field left out of
        // the reset would show up below.
        Stored({{"user_isNew", false},
                {"user_loginTime", kNow},
                {"user_dayTaskData",
                 R"({"date":"2026-12-26","taskIds":[201],"feather":30,"giftBox":2,"taskStates":{"201":2},"taskPros":{"7":3},"reportTasks":{"201":1}})"}});
        Restart();
        const auto& t = um().dayTaskData();
        EXPECT_EQ(t.date, "2026-12-27");
        // Whole vectors are compared, so a mix of the two groups or a different order within one
        // fails as well.
        EXPECT_TRUE(t.taskIds == group1 || t.taskIds == group2);
        drawn.insert(t.taskIds);
        EXPECT_EQ(t.feather, 0);
        EXPECT_EQ(t.giftBox, 0);
        EXPECT_TRUE(t.taskStates.empty());
        EXPECT_TRUE(t.taskPros.empty());
        EXPECT_TRUE(t.reportTasks.empty());
        // The clock goes back so that the next seed's StartWithTasks again starts on the day its
        // tasks are dated.
        clock->SetNowMs(kNow * 1000);
    }
    EXPECT_EQ(drawn.size(), 2u);  // either group can come out
}

TEST_F(DayTaskTest, TheSameDayKeepsTheTasks) {
    StartWithTasks(group2, {{"user_loginTime", kNow - 3600}});
    EXPECT_EQ(um().dayTaskData().taskIds, group2);
}

TEST_F(DayTaskTest, AnEmptyTaskTableGivesADayWithoutTasks) {
    // Dropping the configuration leaves no task rows to draw from, yet the day must still be dated
    // and usable.
    game::ConfigManager::ResetInstance();
    Start();
    EXPECT_EQ(um().dayTaskData().date, "2026-12-26");
    EXPECT_TRUE(um().dayTaskData().taskIds.empty());
    EXPECT_EQ(um().GetDayTaskGiftState(), 1);  // no feathers needed for no tasks
}

TEST_F(DayTaskTest, EachKindCountsAndSendsItsProgress) {
    StartWithTasks(group2);
    auto& progress = Listen(game::EventCode::DayTaskProgressEvt);
    struct Case {
        DayTaskType kind;
        int32_t add;
        int32_t total;
    };
    // The total column is the running count of that kind, not the amount added. animalOut comes
    // twice, with other kinds between, to show that counts accumulate separately: 12, then 12 + 5
    // = 17.
    const std::vector<Case> cases = {
        {DayTaskType::passLevel, 1, 1},        {DayTaskType::videoSuccess, 2, 2},
        {DayTaskType::animalOut, 12, 12},      {DayTaskType::clubPublish, 1, 1},
        {DayTaskType::clubLick, 1, 1},         {DayTaskType::skinPassLevel, 1, 1},
        {DayTaskType::trailingPassLevel, 3, 3}, {DayTaskType::changeClothes, 1, 1},
        {DayTaskType::animalOut, 5, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        um().AddDayTaskNum(c.kind, c.add, true);
        EXPECT_EQ(um().GetDayTaskNum(c.kind), c.total);
        ASSERT_FALSE(progress.payloads.empty());
        EXPECT_EQ(std::any_cast<DayTaskType>(progress.payloads.back()), c.kind);
    }
    Restart();
    EXPECT_EQ(um().GetDayTaskNum(DayTaskType::animalOut), 17);
    // This goes through the overload that takes the kind as a plain number, which has to read the
    // same counter.
    EXPECT_EQ(um().GetDayTaskNum(static_cast<int32_t>(DayTaskType::trailingPassLevel)), 3);
}

TEST_F(DayTaskTest, NoProgressChangesNothing) {
    StartWithTasks(group2);
    auto& progress = Listen(game::EventCode::DayTaskProgressEvt);
    // Zero and negative amounts must be dropped before the event and the write, so both counts are
    // compared as well as the progress.
    const int before = prefs->saveCount();
    um().AddDayTaskNum(DayTaskType::animalOut, 0, true);
    um().AddDayTaskNum(DayTaskType::animalOut, -3, true);
    EXPECT_EQ(progress.count(), 0);
    EXPECT_EQ(prefs->saveCount(), before);
    EXPECT_EQ(um().GetDayTaskNum(DayTaskType::animalOut), 0);
}

TEST_F(DayTaskTest, OnlineProgressIsWholeMinutesHalvesToEven) {
    struct Case {
        double seconds;
        int32_t minutes;
    };
    // Ties decide the rounding rule: 30 s is 0.5 and gives 0, 90 s is 1.5 and gives 2, 150 s is
    // 2.5 and gives 2, 210 s is 3.5 and gives 4. Rounding halves up would give 1 for 30 s and 3
    // for 150 s.
    for (const auto& c : std::vector<Case>{{0, 0}, {29, 0}, {30, 0}, {90, 2}, {150, 2}, {210, 4}, {600, 10}}) {
        SCOPED_TRACE(c.seconds);
        StartWithTasks(group1, {{"user_onlineTime", c.seconds}});
        EXPECT_EQ(um().GetDayTaskNum(DayTaskType::onLineTime), c.minutes);
    }
}

TEST_F(DayTaskTest, LevelWinsCountTheSkinAndTrailTasksOnlyForNonBasicChoices) {
    struct Case {
        const char* name;
        const char* skins;
        const char* trails;
        int32_t skinTask;
        int32_t trailTask;
    };
    // Rows 2001 and 3001 are the basic ones in the tables. One other entry in the list is enough
    // to count, and its position does not matter: the skin case has it last, the trail case first.
    const std::vector<Case> cases = {
        {"base skin and trail", "[2001]", "[3001]", 0, 0},
        {"another skin among the base one", "[2001,2002]", "[3001]", 1, 0},
        {"another trail", "[2001]", "[3002,3001]", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithTasks(group2, {{"user_useAnimal", c.skins}, {"user_useTrailing", c.trails}});
        um().LevelWinTask();
        EXPECT_EQ(um().GetDayTaskNum(DayTaskType::passLevel), 1);
        EXPECT_EQ(um().GetDayTaskNum(DayTaskType::skinPassLevel), c.skinTask);
        EXPECT_EQ(um().GetDayTaskNum(DayTaskType::trailingPassLevel), c.trailTask);
    }
}

TEST_F(DayTaskTest, ALevelWinCountsItsTaskInTheWinsWrite) {
    StartWithTasks(group1, {{"user_level", 2}, {"user_awardLevel", 1}});
    const int before = prefs->saveCount();
    um().levelWin(5);
    um().levelWin(5);
    // Two wins make two writes, so the task progress is saved together with the win and not by a
    // write of its own. Task 101 needs 2 passes and is therefore ready after the second.
    EXPECT_EQ(prefs->saveCount() - before, 2);
    EXPECT_EQ(um().GetDayTaskState(101), 1);
    Restart();
    EXPECT_EQ(um().GetDayTaskNum(DayTaskType::passLevel), 2);
    EXPECT_EQ(um().dayTaskData().reportTasks.at(101), 1);
}

TEST_F(DayTaskTest, ADoneTaskPaysItsAwardAndFeathersOnce) {
    StartWithTasks(group1);
    auto& dots = Listen(game::EventCode::UpdateRedDot);
    um().receiveDayTask(101);  // not done
    EXPECT_EQ(um().coin(), 0);
    EXPECT_EQ(dots.count(), 0);
    EXPECT_FALSE(um().HasDayTaskRed());

    // Task 101 asks for 2 passes, so adding 2 at once makes it ready.
    um().AddDayTaskNum(DayTaskType::passLevel, 2, true);
    EXPECT_EQ(um().GetDayTaskState(101), 1);
    EXPECT_TRUE(um().HasDayTaskRed());
    const int before = prefs->saveCount();
    um().receiveDayTask(101);
    EXPECT_EQ(prefs->saveCount() - before, 1);
    // The second call finds the task in state 2 and must pay nothing: feathers stay at 10 and
    // coins at 50.
    um().receiveDayTask(101);
    EXPECT_EQ(um().GetDayTaskState(101), 2);
    EXPECT_EQ(um().dayTaskData().feather, 10);
    EXPECT_EQ(um().coin(), 50);
    EXPECT_FALSE(um().HasDayTaskRed());
    EXPECT_EQ(std::any_cast<game::RedDotType>(dots.payloads.back()), game::RedDotType::dayTask);
    Restart();
    EXPECT_EQ(um().GetDayTaskState(101), 2);
    EXPECT_EQ(um().coin(), 50);
}

TEST_F(DayTaskTest, TheGiftBoxOpensWithEnoughFeathersAndPaysOnce) {
    // A local type can be passed to ReceiveDayTaskGift because that overload is a template; it
    // takes a box with type, param and num fields.
    struct Gift {
        int32_t type;
        int32_t param;
        int32_t num;
    };
    StartWithTasks(group1);
    EXPECT_EQ(um().GetDayTaskGiftState(), 0);
    um().ReceiveDayTaskGift(Gift{1, 1, 40});  // not ready: nothing
    EXPECT_EQ(um().coin(), 0);

    // The three tasks of group 1 give 10 feathers each, so 30 is the full amount and opens the
    // box.
    StartWithTasks(group1, {{"user_dayTaskData", R"({"date":"2026-12-26","taskIds":[101,102,103],"feather":30})"}});
    EXPECT_EQ(um().GetDayTaskGiftState(), 1);
    EXPECT_TRUE(um().HasDayTaskRed());
    auto& gold = Listen(game::EventCode::UpdateGold);
    const int before = prefs->saveCount();
    um().ReceiveDayTaskGift(Gift{static_cast<int32_t>(game::AwardType::gold), 1, 40});
    um().ReceiveDayTaskGift(Gift{static_cast<int32_t>(game::AwardType::gold), 1, 40});
    EXPECT_EQ(prefs->saveCount() - before, 1);
    EXPECT_EQ(gold.count(), 1);  // the coin counters on screen hear of the coins
    EXPECT_EQ(um().GetDayTaskGiftState(), 2);
    Restart();
    EXPECT_EQ(um().coin(), 40);
    EXPECT_EQ(um().careerData().coinCount, 40);
    EXPECT_EQ(um().dayTaskData().giftBox, 2);

    // A paid box stays in state 2, so the record is put back to 30 feathers and an unpaid box
    // before another kind of gift is tried.
    StartWithTasks(group1, {{"user_dayTaskData", R"({"date":"2026-12-26","taskIds":[101,102,103],"feather":30})"}});
    um().ReceiveDayTaskGift(1, 0, 0);  // a gold box of nothing
    StartWithTasks(group1, {{"user_dayTaskData", R"({"date":"2026-12-26","taskIds":[101,102,103],"feather":30})"}});
    um().ReceiveDayTaskGift(static_cast<int32_t>(game::AwardType::removeProp), 3, 2);
    Restart();
    EXPECT_EQ(um().getItem(3), 2);
}

}  // namespace
