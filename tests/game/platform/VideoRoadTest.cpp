/*
 * Follows a rewarded video from AdManager::ShowAd through AndroidAdAgent to the Java side and back
 * to the requester's callback. The way out goes through JavaBridge, answered either by a
 * DesktopHost or by stubs the test registers; the way back is a host message addressed to the
 * agent's object by name and handled during a frame. The agent holds at most one pending video,
 * and the tests pin down that each request is answered once, whether by success, failure, closing,
 * replacement or a missing Java method. Sharing, vibration and the other bridge calls are covered
 * more briefly at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostMessages.h"
#include "engine/host/JavaBridge.h"
#include "game/foundation/platform/AdManager.h"
#include "game/foundation/platform/AndroidAdAgent.h"

using engine::DesktopHost;
using engine::DesktopHostSettings;
using engine::HostMessages;
using engine::LogCapture;
using engine::VideoAnswer;
using game::AdManager;
using game::AndroidAdAgent;

namespace {

// The bridge on its persistent object, as the start scene has it, and a recorder of every grant.
class VideoRoadTest : public WorldTest {
protected:
    // The object name matters: Answer sends its messages to "AndroidAdAgent", so an object with
    // another name would not receive them. The frame lets the new component start before a test
    // uses it.
    void SetUp() override {
        WorldTest::SetUp();
        agent = engine::GameObject::Create("AndroidAdAgent")->AddComponent<AndroidAdAgent>();
        Frame();
    }
    // The returned function keeps a reference to the vector, so the vector must outlive the
    // request it is handed to.
    std::function<void(bool)> Recorder(std::vector<bool>& into) {
        return [&into](bool ok) { into.push_back(ok); };
    }
    void TearDown() override {
        // Bridge registrations are static and do not end with the fixture. A leftover PlayVideo
        // stub would, for example, keep MissingJavaClassFailsTheRequestAtOnce from seeing a
        // missing method.
        for (int t : stubs) engine::JavaBridge::Unregister(t);
        stubs.clear();
        WorldTest::TearDown();
    }
    // A Java method of the bridge's class that does what fn does (nothing by default).
    void Stub(const std::string& method, engine::JavaBridge::Handler fn = [](const engine::JavaCall&) {}) {
        // The token returned by Register is kept because TearDown needs it to remove the handler.
        stubs.push_back(engine::JavaBridge::Register(AndroidAdAgent::kJavaClass, method, std::move(fn)));
    }
    // Plays the part of Java calling back. The frame after the send makes sure the message has
    // been handled when this returns, so callers can check results directly.
    void Answer(const std::string& method, const std::string& arg = "") {
        HostMessages::Send("AndroidAdAgent", method, arg);
        Frame();
    }
    AndroidAdAgent* agent = nullptr;
    std::vector<int> stubs;
};

}  // namespace

TEST_F(VideoRoadTest, DesktopHostAnswersReachTheRequesterExactlyOnce) {
    struct Case {
        VideoAnswer answer;
        bool granted;
        const char* log;
    };
    const Case cases[] = {{VideoAnswer::Success, true, "kivora_game接收到java的OnVideoSuccess"},
                          {VideoAnswer::Fail, false, "kivora_game接收到java的OnVideoFail"},
                          {VideoAnswer::Close, false, "kivora_game 观看视频中断"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::ToString(c.answer));
        // Runs the fixture's SetUp again for every case, so each one gets a newly created agent
        // instead of the one used by the case before.
        SetUp();
        DesktopHostSettings settings;
        settings.video = c.answer;
        DesktopHost host(settings);
        LogCapture log;
        std::vector<bool> got;
        AdManager::Ins().ShowAd("复活", 0, Recorder(got));
        EXPECT_TRUE(log.Contains("Vandra播放视频"));
        EXPECT_TRUE(log.Contains("vandra----播放视频"));
        EXPECT_TRUE(AndroidAdAgent::HasPendingVideo());
        // The host answers with a delay: nothing may have arrived after 20 frames, and the answer
        // must be there after 80.
        Frames(20);
        EXPECT_TRUE(got.empty()) << "no answer before the video ends";
        Frames(60);
        EXPECT_EQ(got, std::vector<bool>{c.granted});
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_FALSE(AndroidAdAgent::HasPendingVideo());
    }
}

TEST_F(VideoRoadTest, EachRequestOfARunGetsItsOwnAnswer) {
    DesktopHost host;
    std::vector<bool> first, second;
    AdManager::Ins().ShowAd("跳关", 0, Recorder(first));
    Frames(60);
    // Changed after the first video has finished, so it applies to the second request alone. The
    // first result must stay true.
    host.setVideoAnswer(VideoAnswer::Fail);
    AdManager::Ins().ShowAd("跳关", 0, Recorder(second));
    Frames(60);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{false});
}

TEST_F(VideoRoadTest, LaterAnswersToAnsweredVideoAreDropped) {
    struct Case {
        const char* firstMethod;
        const char* firstArg;
        bool granted;
    };
    const Case cases[] = {{"OnVideoSuccess", "", true}, {"OnVideoClose", "true", true}, {"OnVideoFail", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstMethod);
        SetUp();
        // An empty stub takes the request and answers nothing, so the answers sent by the test are
        // the only ones that arrive.
        Stub("PlayVideo");
        std::vector<bool> got;
        AdManager::Ins().ShowAd("签到全部领取", 0, Recorder(got));
        Answer(c.firstMethod, c.firstArg);
        // Capturing starts after the first answer. In the case where that answer is itself
        // OnVideoClose, the log line checked below can then come only from the late one.
        LogCapture log;
        Answer("OnVideoClose", "true");
        Answer("OnVideoSuccess");
        Answer("OnVideoFail");
        EXPECT_EQ(got, std::vector<bool>{c.granted}) << "one grant per video";
        EXPECT_TRUE(log.Contains("kivora_game接收到java的OnVideoClose：true")) << "late answers still log";
    }
}

TEST_F(VideoRoadTest, CloseGrantsOnlyForTheExactWordTrue) {
    Stub("PlayVideo");
    // The comparison is exact, with no trimming or case folding: " true" with a leading space and
    // "TRUE" both count as an interrupted video and give false.
    const std::pair<const char*, bool> cases[] = {
        {"true", true}, {"", false}, {"TRUE", false}, {"ture", false}, {"false", false}, {" true", false}};
    for (const auto& [text, granted] : cases) {
        SCOPED_TRACE(text);
        LogCapture log;
        std::vector<bool> got;
        AndroidAdAgent::ShowRewardAd(Recorder(got));
        Answer("OnVideoClose", text);
        EXPECT_EQ(got, std::vector<bool>{granted});
        EXPECT_TRUE(log.Contains(std::string("kivora_game接收到java的OnVideoClose：") + text));
        EXPECT_TRUE(log.Contains(granted ? "kivora_game 观看视频完成" : "kivora_game 观看视频中断"));
    }
}

// With no request pending, an answer has nobody to go to. It must still be logged, but it is a
// normal situation and may raise neither an error nor a warning.
TEST_F(VideoRoadTest, AnswerWithoutRequestOnlyLogs) {
    LogCapture log;
    Answer("OnVideoSuccess");
    Answer("OnVideoClose", "true");
    EXPECT_TRUE(log.Contains("kivora_game接收到java的OnVideoSuccess"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(VideoRoadTest, NewRequestWhilePendingFailsTheOlderOne) {
    DesktopHost host;
    std::vector<bool> first, second;
    AdManager::Ins().ShowAd("复活", 0, Recorder(first));
    AdManager::Ins().ShowAd("跳关", 0, Recorder(second));
    EXPECT_EQ(first, std::vector<bool>{false}) << "the replaced requester hears back at once";
    // Two videos were started but one request is left. The first host answer settles it and the
    // other finds nothing pending, so second holds a single true and first is not called again.
    Frames(90);  // both videos answered by the host
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(second, std::vector<bool>{true});
}

// There is neither a host nor a stub here, so the call to Java fails. The requester must hear
// false before ShowAd returns and the pending slot must be empty again, or a caller would wait for
// an answer that cannot come.
TEST_F(VideoRoadTest, MissingJavaClassFailsTheRequestAtOnce) {
    LogCapture log;
    std::vector<bool> got;
    AdManager::Ins().ShowAd("复活", 0, Recorder(got));
    EXPECT_EQ(got, std::vector<bool>{false});
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(AndroidAdAgent::HasPendingVideo());
}

TEST_F(VideoRoadTest, ActionMayBeEmptyAndMayRequestTheNextVideo) {
    DesktopHost host;
    // A null action is allowed, and the answer must still clear the pending video.
    AdManager::Ins().ShowAd("复活", 0, nullptr);
    Frames(60);
    EXPECT_FALSE(AndroidAdAgent::HasPendingVideo());

    std::vector<bool> again;
    AdManager::Ins().ShowAd("复活", 0, [&](bool ok) {
        again.push_back(ok);
        // The next request is made from inside the callback of the current one. The agent
        // therefore has to empty its pending slot before it runs the callback; clearing it
        // afterwards would wipe out this new request and the second true would be lost.
        if (again.size() == 1) AdManager::Ins().ShowAd("复活", 0, Recorder(again));
    });
    Frames(120);
    EXPECT_EQ(again, (std::vector<bool>{true, true}));
}

TEST_F(VideoRoadTest, EngineResetForgetsThePendingVideo) {
    Stub("PlayVideo");
    bool called = false;
    AndroidAdAgent::ShowRewardAd([&](bool) { called = true; });
    // A reset drops the pending request silently: the callback is not run, not even with false,
    // since what it refers to may be gone by then.
    engine::Engine::Reset();
    EXPECT_FALSE(AndroidAdAgent::HasPendingVideo());
    EXPECT_FALSE(called);
}

TEST_F(VideoRoadTest, ShareIsAnsweredOnceByTheMatchingCallback) {
    DesktopHost host;
    int succeeded = 0, failed = 0;
    AndroidAdAgent::shareGame("来玩", [&] { ++succeeded; }, [&] { ++failed; });
    Frame();
    EXPECT_EQ(succeeded, 1);
    Answer("OnShareClose", "true");
    EXPECT_EQ(succeeded, 1) << "a second answer grants nothing";

    AndroidAdAgent::shareGame("来玩", [&] { ++succeeded; }, [&] { ++failed; });
    // Called directly instead of through Answer, so no frame runs in between and the cancel
    // arrives ahead of the host's own answer to this share. Any text other than the success word
    // must go to the failure callback.
    agent->OnShareClose("cancel");
    EXPECT_GE(failed, 1);
    EXPECT_EQ(succeeded, 1);
}

TEST_F(VideoRoadTest, TheBridgeCallsTheJavaMethods) {
    std::vector<std::string> calls;
    // Each stub notes its method name and, if there is one, the first argument in brackets, so the
    // single list checks the names, the order and the share text together.
    for (const char* m : {"PlayFullVideo", "updateGame", "shortVibrator", "longVibrator", "shareGame"})
        Stub(m, [&calls](const engine::JavaCall& c) {
            calls.push_back(c.method + (c.args.empty() ? "" : "(" + c.args[0] + ")"));
        });
    LogCapture log;
    AndroidAdAgent::ShowInterstitial();
    AndroidAdAgent::updateGame();
    AndroidAdAgent::shortVibrator();
    AndroidAdAgent::longVibrator();
    // Both share callbacks may be null.
    AndroidAdAgent::shareGame("text", nullptr, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"PlayFullVideo", "updateGame", "shortVibrator", "longVibrator",
                                               "shareGame(text)"}));
    EXPECT_TRUE(log.Contains("vandra----全屏视频"));
}

TEST_F(VideoRoadTest, BridgeObjectSurvivesSceneLoads) {
    engine::World::Get().UnloadScene();
    Frame();
    EXPECT_NE(engine::GameObject::Find("AndroidAdAgent"), nullptr);
}
