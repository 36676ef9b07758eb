/*
 * Checks the time a player spends online: a counter object made at start-up adds it to the model
 * in steps of 60 seconds, and the model turns it into task progress and guards the daily online
 * award. SetUp starts the model and runs one empty frame, so that the counter's interval begins at
 * zero in each test. Some tests drive the counter by frames, others call the model directly to
 * skip the waiting.
 */
#include <gtest/gtest.h>

#include "PlayerTables.h"
#include "PlayerTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/storage/RedDotType.h"
#include "game/player/sign/OnlineTimeManager.h"

using engine::Json;

namespace {

class OnlineTimeTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        LoadTables(PlayerTables());
        Stored({{"user_isNew", false},
                {"user_loginTime", kNow},
                {"user_dayTaskData", R"({"date":"2026-12-26","taskIds":[101,102,103]})"}});
        Start();
        Frame(0.f);  // the counter starts
    }
};

TEST_F(OnlineTimeTest, StartUpCreatesOneKeptCounter) {
    auto* obj = engine::World::Get().FindByName("OnlineTimeManager");
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(obj->keptAcrossLoads());
    EXPECT_EQ(&game::OnlineTimeManager::Ins(), obj->GetComponent<game::OnlineTimeManager>());
    // The counter has to outlive a scene change, or online time would stop counting after the
    // first one.
    engine::World::Get().UnloadScene();
    Frame();
    EXPECT_NE(engine::World::Get().FindByName("OnlineTimeManager"), nullptr);
}

TEST_F(OnlineTimeTest, SixtySecondsAreAddedPerSixtySecondsOfGameTime) {
    Frames(59, 1.f);
    EXPECT_FLOAT_EQ(um().onlineTime(), 0.f);
    Frame(1.f);
    EXPECT_FLOAT_EQ(um().onlineTime(), 60.f);
    Frames(60, 1.f);
    EXPECT_FLOAT_EQ(um().onlineTime(), 120.f);
    Restart();
    EXPECT_FLOAT_EQ(um().onlineTime(), 120.f);
}

TEST_F(OnlineTimeTest, ALateFrameAddsOneIntervalAndTheNextIsDueAfterIt) {
    // The frame of 75 s adds one interval of 60, and the next is due 60 s after that frame: still
    // nothing at 134 s, then 120 in total at 135 s.
    Frame(75.f);
    EXPECT_FLOAT_EQ(um().onlineTime(), 60.f);
    Frames(59, 1.f);
    EXPECT_FLOAT_EQ(um().onlineTime(), 60.f);
    Frame(1.f);
    EXPECT_FLOAT_EQ(um().onlineTime(), 120.f);
}

TEST_F(OnlineTimeTest, TheOnlineTaskIsMarkedOnceItsMinutesAreReached) {
    auto& fresh = Listen(game::EventCode::onLineTimeFresh);
    auto& dots = Listen(game::EventCode::UpdateRedDot);
    um().addOnLineTime(60.f);
    EXPECT_EQ(fresh.count(), 1);
    // Task 102 asks for 2 minutes, so the first 60 s announces new time but marks no task; the
    // second 60 s reaches it.
    EXPECT_EQ(dots.count(), 0);
    EXPECT_EQ(um().GetDayTaskState(102), 0);
    um().addOnLineTime(60.f);
    EXPECT_EQ(um().GetDayTaskState(102), 1);
    ASSERT_EQ(dots.count(), 1);
    EXPECT_EQ(std::any_cast<game::RedDotType>(dots.payloads[0]), game::RedDotType::dayTask);
    um().addOnLineTime(60.f);
    EXPECT_EQ(dots.count(), 1);  // marked once
    Restart();
    EXPECT_EQ(um().dayTaskData().reportTasks.at(102), 1);
}

TEST_F(OnlineTimeTest, TheOnlineAwardIsANoAdTicketOnceADay) {
    auto& received = Listen(game::EventCode::onLineReceive);
    auto& dots = Listen(game::EventCode::UpdateRedDot);
    auto& fresh = Listen(game::EventCode::onLineTimeFresh);
    const int before = prefs->saveCount();
    um().OnLineAwardReceive();
    EXPECT_EQ(prefs->saveCount() - before, 1);
    um().OnLineAwardReceive();
    EXPECT_TRUE(um().isOnLine());
    // The ticket is item 5 of award row 8, and the second call must not add another.
    EXPECT_EQ(um().getItem(5), 1);
    EXPECT_EQ(received.count(), 1);
    ASSERT_EQ(dots.count(), 1);
    EXPECT_EQ(std::any_cast<game::RedDotType>(dots.payloads[0]), game::RedDotType::sign);
    um().addOnLineTime(60.f);
    EXPECT_EQ(fresh.count(), 0);  // nothing to announce once taken
    Restart();
    EXPECT_TRUE(um().isOnLine());
    EXPECT_EQ(um().getItem(5), 1);
    // The next UTC day resets both.
    clock->Advance(kDay * 1000);
    Restart();
    EXPECT_FALSE(um().isOnLine());
    EXPECT_FLOAT_EQ(um().onlineTime(), 0.f);
}

TEST_F(OnlineTimeTest, AMissingNoAdRowGrantsNothingAndDoesNotFail) {
    // The tables are dropped after start-up, so the lookup of the ticket's award row finds
    // nothing. The day's award still counts as taken.
    game::ConfigManager::ResetInstance();
    um().OnLineAwardReceive();
    EXPECT_TRUE(um().isOnLine());
    EXPECT_EQ(um().getItem(5), 0);
}

}  // namespace
