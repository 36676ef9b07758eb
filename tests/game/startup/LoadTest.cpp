/*
 * Steps the loading screen frame by frame and checks which scene start-up ends in, what the error
 * label and the log say, and how far the bar gets. The loading object hides itself when start-up
 * is done; RunUntilLoaded waits for that and returns the frames used, or -1 if it never happens.
 * Failures are staged by pointing the asset root at a folder without files, by unregistering
 * scenes, or by a subclass that throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/core/Time.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/model/UserModel.h"

using game::Load;
using game::UserModel;

TEST_F(StartupTest, FirstRunPlaysThenReturningPlayerGoesHome) {
    Load* load = MakeLoad();
    EXPECT_GT(RunUntilLoaded(load), 0);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(load->sceneName(), "Game");
    EXPECT_EQ(load->progress(), 1.f);
    EXPECT_FLOAT_EQ(load->img_rato->fillAmount(), 1.f);
    EXPECT_EQ(load->errorText(), "");
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    // The fixture's level table has two entries, 1 and 2, which makes the highest level 2.
    EXPECT_EQ(game::ConfigManager::Ins().LevelMax(), 2);
    EXPECT_EQ(UserModel::Ins().userId, "1");
    EXPECT_EQ(UserModel::Ins().version, "1.0.0");
    EXPECT_FALSE(UserModel::Ins().isTest);
    EXPECT_TRUE(UserModel::Ins().isNewUser);
    EXPECT_FALSE(Load::loginData.has_value());  // nothing fills the SDK's login record
    for (const char* line : {"预加载资源完成=====", "预加载二级loading完成", "登录成功", "GameData.isLocal  True",
                             "获取配置完成", "加载场景完成--------------"})
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info, line)) << line;
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
    // The record went to the store.
    EXPECT_TRUE(game::DataManager::Instance().HasKey("user_loginTime"));

    // The world starts again but the preferences stay, so the record saved by the first run is
    // found and the player no longer counts as new. The old loading object went with the old
    // world, hence the new one.
    NewRun();
    load = MakeLoad();
    EXPECT_GT(RunUntilLoaded(load), 0);
    EXPECT_EQ(Scene(), "Home");
    EXPECT_FALSE(UserModel::Ins().isNewUser);
}

TEST_F(StartupTest, BarCapsFollowTheLoadingWindowAndTheScene) {
    Load* load = MakeLoad();
    engine::Ref<Load> ref(load);
    game::UIManager* ui = game::UIManager::Instance();
    bool windowSeen = false;
    // Read before the first frame, since the cap moves up as start-up advances.
    bool capWasSevenTenths = load->progressCap() == 0.7f;
    float mostBeforeWindow = 0.f, mostBeforeScene = 0.f;
    int frames = 0;
    // Long frames, so the bar would run past every cap if nothing held it.
    while (ref->gameObject()->activeSelf() && frames < 30) {
        // At 0.15 per second a frame of 4 seconds is worth 0.6, so two frames would already give
        // 1.2 without a cap.
        Frame(4.f);
        ++frames;
        const bool window = static_cast<bool>(ui->loadWindow);
        const bool sceneIn = Scene() == "Game";
        windowSeen |= window;
        // Both maxima are sampled after the frame, and only while the window or the scene is still
        // absent. The bar gets to 0.8 before the window exists, above the 0.7 the cap began with.
        if (!window) mostBeforeWindow = std::max(mostBeforeWindow, ref->progress());
        if (!sceneIn) mostBeforeScene = std::max(mostBeforeScene, ref->progress());
        // The bar is allowed to be full only on the frame that hides the screen, so that frame is
        // left out of this check.
        if (ref->gameObject()->activeSelf()) {
            EXPECT_LT(ref->progress(), 1.f) << "frame " << frames;
        }
    }
    // The first cap held the bar (it reached it and went no further); the second was never passed.
    EXPECT_FLOAT_EQ(mostBeforeWindow, 0.8f);
    EXPECT_LE(mostBeforeScene, 0.9f);
    EXPECT_TRUE(capWasSevenTenths);
    EXPECT_TRUE(windowSeen);
    EXPECT_FALSE(ref->gameObject()->activeSelf());
    EXPECT_EQ(ref->progress(), 1.f);
    EXPECT_EQ(ref->progressCap(), 1.f);
}

TEST_F(StartupTest, BarRisesAtFifteenHundredthsPerSecondAndStopsAtItsCap) {
    // Without an interface manager the window step fails at once; the record then waits for a scene that
    // never loads (both stand-ins gone), so the bar can be watched against its 0.9 cap.
    WithoutScenes();
    Load* load = MakeLoad(false);
    Frame(1.f);
    EXPECT_FLOAT_EQ(load->progress(), 0.15f);
    EXPECT_FLOAT_EQ(load->img_rato->fillAmount(), 0.15f);
    Frame(1.f);
    EXPECT_FLOAT_EQ(load->progress(), 0.3f);
    // Ten more seconds would add 1.5 to the 0.3 already there; the cap stops the bar at 0.9.
    Frames(10, 1.f);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_TRUE(load->gameObject()->activeSelf());
}

// The three texts last 20 frames each, so the pattern repeats every 60: two dots from frame 20,
// three from 40, one again from 60. Frame 1 already shows one dot. Having no scene to go to keeps
// the screen up for all 130 frames, which covers two full rounds.
TEST_F(StartupTest, LoadingLabelDotsChangeEveryTwentyFrames) {
    WithoutScenes();
    Load* load = MakeLoad(false);
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 130; ++frame) {
        Frame();
        seen.push_back(load->loadTxt->text());
    }
    struct Case {
        int frame;
        const char* text;
    };
    for (const auto& c : std::vector<Case>{{1, "加载中."},   {19, "加载中."},  {20, "加载中.."}, {39, "加载中.."},
                                           {40, "加载中..."}, {59, "加载中..."}, {60, "加载中."},  {79, "加载中."},
                                           {80, "加载中.."},  {100, "加载中..."}, {120, "加载中."}})
        EXPECT_EQ(seen[static_cast<size_t>(c.frame - 1)], c.text) << "frame " << c.frame;
}

namespace {
// A record load that fails the way a broken store would.
class FailingLoad : public Load {
protected:
    // Load calls this during start-up, so the exception comes out in the middle of the sequence
    // and has to be handled there.
    void GetUserData() override { throw std::runtime_error("bad record"); }
};
}  // namespace

TEST_F(StartupTest, ABrokenRecordShowsTheErrorAndGoesHome) {
    Load* load = MakeLoad<FailingLoad>();
    EXPECT_GT(RunUntilLoaded(load), 0);
    // The store is empty, which would normally lead to Game as on a first run; a failed record
    // leads to Home instead. The configuration step still reports that it finished, and the
    // failure is logged exactly once.
    EXPECT_EQ(Scene(), "Home");
    EXPECT_EQ(load->errorText(), "加载本地配置失败");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "获取配置完成"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
}

TEST_F(StartupTest, AMissingLoadingWindowIsReportedAndStartUpGoesOn) {
    // An asset root without the window's template.
    WithoutSceneFiles();
    Load* load = MakeLoad();
    EXPECT_GT(RunUntilLoaded(load), 0);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(load->errorText(), "加载二级loading失败");
    EXPECT_FALSE(log->Contains(engine::LogLevel::Info, "预加载二级loading完成"));
    EXPECT_EQ(load->progress(), 1.f);
}

TEST_F(StartupTest, AFailedFirstSceneFallsBackToHome) {
    WithoutSceneFiles();
    // The scene has to be missing in both places: the changed root removes its file and this
    // removes its registration.
    engine::SceneLoader::UnregisterScene("Game");
    Load* load = MakeLoad();
    EXPECT_GT(RunUntilLoaded(load), 0);
    EXPECT_EQ(Scene(), "Home");
    // The label keeps naming the scene that failed, even though Home was loaded afterwards.
    EXPECT_EQ(load->errorText(), "加载场景失败: Game");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "加载场景失败: Assets/Scene/Game.json"));
}

TEST_F(StartupTest, WhenNoSceneLoadsTheErrorStaysUp) {
    WithoutScenes();
    Load* load = MakeLoad();
    // With the fallback gone as well, the screen is still showing after 40 frames. The label then
    // names Home, the last scene tried.
    EXPECT_EQ(RunUntilLoaded(load, 40), -1);
    EXPECT_EQ(load->errorText(), "加载场景失败: Home");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "加载场景失败, 停在加载界面: Home"));
    EXPECT_LE(load->progress(), 0.9f);
}
