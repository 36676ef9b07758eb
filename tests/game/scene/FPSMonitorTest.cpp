/*
 * Checks a monitor that measures the frame rate in quarter-second windows and, after a full second
 * below a threshold, turns shadows off in the user model, raises an event and disables itself.
 * RunAt feeds it frames of a chosen length, and the fixture counts the events. The threshold comes
 * from the tuning table through Init, while measuring starts only with SetEnableMonitor(true).
 * Singletons outlive a single test, so they are reset around every case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/UserModel.h"
#include "game/shared/scene/FPSMonitor.h"

using game::EventMng;
using game::EventStruct;
using game::FPSMonitor;
using game::UserModel;

namespace {

// Frames are stepped at a chosen rate, so real time (which follows simulated time) runs with them.
class FPSMonitorTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Preferences go to a new in-memory store, set before the singletons are reset, so nothing
        // carries over between tests through them.
        engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
        UserModel::ResetInstance();
        game::ConfigManager::ResetInstance();
        EventMng::addEventListener(game::EventCode::ShadowStutterEvt,
                                   game::EventListenerDelegate(this, "t", [this](const EventStruct&) { ++fired; }));
        monitor = FPSMonitor::Ins();
        Frame();
    }
    void TearDown() override {
        UserModel::ResetInstance();
        game::ConfigManager::ResetInstance();
        WorldTest::TearDown();
    }
    // Runs the given seconds at the given frame rate.
    void RunAt(float fps, float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.25 s at 50 fps is 12.5 and becomes 13
        // frames.
        const int n = static_cast<int>(seconds * fps + 0.5f);
        Frames(n, 1.f / fps);
    }
    FPSMonitor* monitor = nullptr;
    int fired = 0;
};

}  // namespace

TEST_F(FPSMonitorTest, InsFindsOrMakesOneKeptMonitor) {
    EXPECT_EQ(monitor->gameObject()->name(), "FPSMonitor");
    EXPECT_TRUE(monitor->gameObject()->keptAcrossLoads());
    EXPECT_EQ(FPSMonitor::Ins(), monitor);
    EXPECT_FALSE(monitor->enableMonitor);

    // Removes the monitor made in SetUp, so the one placed by hand is the only one Ins can find.
    engine::Engine::Reset();
    auto* placed = engine::GameObject::Create("Scene")->AddComponent<FPSMonitor>();
    EXPECT_EQ(FPSMonitor::Ins(), placed) << "a monitor already in the scene is used";
}

TEST_F(FPSMonitorTest, ThresholdComesFromTheTuningTable) {
    // Zero and negative settings fall back to 30, while a positive one is used as it is.
    const std::pair<int, float> cases[] = {{0, 30.f}, {-5, 30.f}, {45, 45.f}};
    for (const auto& [check, threshold] : cases) {
        SCOPED_TRACE(check);
        ASSERT_TRUE(game::ConfigManager::Ins().setJsonValue("public", engine::Json{{"shadowCheck", check}}));
        // Set to a value that no case expects, so a pass means Init really wrote the threshold.
        monitor->stutterThreshold = 1.f;
        monitor->Init();
        EXPECT_FLOAT_EQ(monitor->stutterThreshold, threshold);
    }
    game::ConfigManager::ResetInstance();
    // The last case left 45 behind, so 30 here shows that Init writes the default when there is no
    // table.
    monitor->Init();
    EXPECT_FLOAT_EQ(monitor->stutterThreshold, 30.f) << "no tuning table";
}

TEST_F(FPSMonitorTest, PlayerStartUpHookInitsTheMonitor) {
    // Nothing in this test assigns the hook, so it must already be registered.
    ASSERT_TRUE(static_cast<bool>(game::PlayerHooks::fpsMonitorInit));
    ASSERT_TRUE(game::ConfigManager::Ins().setJsonValue("public", engine::Json{{"shadowCheck", 40}}));
    game::PlayerHooks::FpsMonitorInit();
    EXPECT_FLOAT_EQ(monitor->stutterThreshold, 40.f);
}

TEST_F(FPSMonitorTest, OffMeasuresNothing) {
    // Three seconds at 10 fps would set off an enabled monitor; a disabled one keeps its resting
    // value of 60 and records no window.
    RunAt(10.f, 3.f);
    EXPECT_FLOAT_EQ(monitor->CurrentFPS(), 60.f);
    EXPECT_TRUE(monitor->history().empty());
    EXPECT_EQ(fired, 0);
}

TEST_F(FPSMonitorTest, WindowsOfAQuarterSecondFeedTheHistory) {
    monitor->SetEnableMonitor(true);
    // Ten frames of 25 ms fill exactly one window.
    RunAt(40.f, 0.25f);
    ASSERT_EQ(monitor->history().size(), 1u);
    EXPECT_NEAR(monitor->CurrentFPS(), 40.f, 0.5f);
    RunAt(50.f, 0.25f);
    EXPECT_EQ(monitor->history().size(), 2u);
    EXPECT_NEAR(monitor->MinFPS(), 40.f, 0.5f);
    EXPECT_NEAR(monitor->MaxFPS(), 50.f, 0.5f);
    // The mean of the two windows, (40 + 50) / 2.
    EXPECT_NEAR(monitor->AverageFPS(), 45.f, 0.5f);
    // About 80 windows go by, well over the limit of 30, and none is slow enough to raise the
    // event.
    RunAt(60.f, 20.f);
    EXPECT_EQ(monitor->history().size(), 30u) << "at most smoothFrames windows kept";
    EXPECT_EQ(fired, 0);
}

TEST_F(FPSMonitorTest, OneSecondBelowTheThresholdTurnsShadowsOffOnce) {
    monitor->SetEnableMonitor(true);
    // Twice the time needed, so a monitor that did not switch itself off could fire again within
    // this run.
    RunAt(20.f, 2.f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(UserModel::Ins().sysShadow(), 0);
    EXPECT_FALSE(monitor->enableMonitor);
    // Switching off also puts the readings back to 60 and empties the history, so no slow values
    // remain on show.
    EXPECT_FLOAT_EQ(monitor->CurrentFPS(), 60.f);
    EXPECT_FLOAT_EQ(monitor->AverageFPS(), 60.f);
    EXPECT_FLOAT_EQ(monitor->MinFPS(), 60.f);
    EXPECT_FLOAT_EQ(monitor->MaxFPS(), 60.f);
    EXPECT_TRUE(monitor->history().empty());
    RunAt(20.f, 3.f);
    EXPECT_EQ(fired, 1) << "the monitor stays off";
}

TEST_F(FPSMonitorTest, AGoodWindowRestartsTheStutterTimer) {
    monitor->SetEnableMonitor(true);
    // The two slow runs last about 0.9 s apiece, 1.8 s together. Without the short run at 31 fps
    // resetting the timer between them, the second would pass one second and fire.
    RunAt(29.f, 0.9f);
    RunAt(31.f, 0.26f);
    RunAt(29.f, 0.9f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(UserModel::Ins().sysShadow(), 1);
    EXPECT_TRUE(monitor->enableMonitor);
}

TEST_F(FPSMonitorTest, TurningOnStartsAFreshWindow) {
    monitor->SetEnableMonitor(true);
    // Half a second is enough to count as stuttering but too short to raise the event.
    RunAt(20.f, 0.5f);
    EXPECT_TRUE(monitor->IsStuttering());
    monitor->SetEnableMonitor(false);
    RunAt(60.f, 1.f);
    monitor->SetEnableMonitor(true);
    // Checked before another frame runs, so it is turning the monitor on that cleared the state,
    // not new measurements.
    EXPECT_TRUE(monitor->history().empty());
    EXPECT_FALSE(monitor->IsStuttering());
    RunAt(60.f, 0.25f);
    ASSERT_EQ(monitor->history().size(), 1u);
    EXPECT_NEAR(monitor->CurrentFPS(), 60.f, 0.5f);
}

TEST_F(FPSMonitorTest, FramesWithoutTimeDoNotDivideByZero) {
    monitor->SetEnableMonitor(true);
    // With an interval of 0, a frame of zero length could close a window at once and divide by no
    // elapsed time. The reading must stay at 60 and no window may be stored.
    monitor->updateInterval = 0.f;
    Frames(5, 0.f);
    EXPECT_FLOAT_EQ(monitor->CurrentFPS(), 60.f);
    EXPECT_TRUE(monitor->history().empty());
}
