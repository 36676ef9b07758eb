#include <gtest/gtest.h>

#include <optional>

#include "MessageRecorder.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/JavaBridge.h"

using engine::DesktopHost;
using engine::DesktopHostSettings;
using engine::JavaBridge;
using engine::LogCapture;
using engine::LogLevel;
using engine::VideoAnswer;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
constexpr const char* kClass = "kivora.JSBridge";

class DesktopHostTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        rec = engine::GameObject::Create("AndroidAdAgent")->AddComponent<MessageRecorder>();
    }
    MessageRecorder* rec = nullptr;
};

TEST_F(DesktopHostTest, VideoIsAnsweredAfterTheDelayWithTheConfiguredResult) {
    struct Case {
        VideoAnswer answer;
        const char* method;
        const char* arg;
    };
    const Case cases[] = {{VideoAnswer::Success, "OnVideoSuccess", ""},
                          {VideoAnswer::Fail, "OnVideoFail", ""},
                          {VideoAnswer::Close, "OnVideoClose", "false"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::ToString(c.answer));
        SetUp();
        DesktopHostSettings s;
        s.video = c.answer;
        DesktopHost host(s);
        Frame();
        ASSERT_TRUE(JavaBridge::CallStatic(kClass, "PlayVideo"));
        EXPECT_EQ(host.pendingVideos(), 1u);
        Frames(29);  // 0.483 s at 60 frames a second
        EXPECT_TRUE(rec->got.empty());
        Frame();  // 0.5 s
        EXPECT_EQ(rec->Pairs(), (Pairs{{c.method, c.arg}}));
        EXPECT_EQ(host.pendingVideos(), 0u);
        Frames(60);
        EXPECT_EQ(rec->got.size(), 1u) << "exactly one answer per video";
    }
}

TEST_F(DesktopHostTest, DelayIsInUnscaledSecondsAndConfigurable) {
    DesktopHostSettings s;
    s.videoDelaySeconds = 1.0;
    DesktopHost host(s);
    engine::Time::setTimeScale(0.f);  // a paused game still gets its answer
    JavaBridge::CallStatic(kClass, "PlayVideo");
    Frames(10, 0.09f);
    EXPECT_TRUE(rec->got.empty());
    Frame(0.1f);
    EXPECT_EQ(rec->Pairs(), (Pairs{{"OnVideoSuccess", ""}}));
}

TEST_F(DesktopHostTest, SettingsApplyToLaterRequestsAndEachRequestGetsItsAnswer) {
    auto* other = engine::GameObject::Create("GameBridge")->AddComponent<MessageRecorder>();
    DesktopHost host;
    JavaBridge::CallStatic(kClass, "PlayVideo");
    host.setVideoAnswer(VideoAnswer::Close);
    host.setBridgeObject("GameBridge");
    host.setVideoDelay(0.0);
    JavaBridge::CallStatic(kClass, "PlayFullVideo");
    Frame();
    EXPECT_EQ(other->Pairs(), (Pairs{{"OnVideoClose", "false"}}));
    EXPECT_TRUE(rec->got.empty());
    Frames(30);
    EXPECT_EQ(rec->Pairs(), (Pairs{{"OnVideoSuccess", ""}}));
}

TEST_F(DesktopHostTest, VibrationShareAndUpdate) {
    DesktopHost host;
    LogCapture log;
    EXPECT_TRUE(JavaBridge::CallStatic(kClass, "shortVibrator"));
    EXPECT_TRUE(JavaBridge::CallStatic(kClass, "longVibrator"));
    EXPECT_TRUE(JavaBridge::CallStatic(kClass, "updateGame"));
    EXPECT_TRUE(JavaBridge::CallStatic(kClass, "shareGame", {"快来玩"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "vibrate short"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "vibrate long"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "update game"));
    Frame();
    EXPECT_EQ(rec->Pairs(), (Pairs{{"OnShareClose", "true"}}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(DesktopHostTest, ResetDropsAnswersNotYetSent) {
    DesktopHost host;
    JavaBridge::CallStatic(kClass, "PlayVideo");
    engine::Engine::Reset();
    EXPECT_EQ(host.pendingVideos(), 0u);
    rec = engine::GameObject::Create("AndroidAdAgent")->AddComponent<MessageRecorder>();
    Frames(60);
    EXPECT_TRUE(rec->got.empty());
}

TEST_F(DesktopHostTest, GoneHostLeavesTheClassUnanswered) {
    {
        DesktopHost host;
        JavaBridge::CallStatic(kClass, "PlayVideo");
    }
    LogCapture log;
    EXPECT_FALSE(JavaBridge::CallStatic(kClass, "PlayVideo"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "java class not found: kivora.JSBridge (calling PlayVideo)"));
    Frames(60);
    EXPECT_TRUE(rec->got.empty());
}

TEST(DesktopHostSettings, VideoOptionTexts) {
    EXPECT_EQ(engine::ParseVideoAnswer("success"), VideoAnswer::Success);
    EXPECT_EQ(engine::ParseVideoAnswer("fail"), VideoAnswer::Fail);
    EXPECT_EQ(engine::ParseVideoAnswer("close"), VideoAnswer::Close);
    for (const char* bad : {"", "Success", "ok", "closed"})
        EXPECT_EQ(engine::ParseVideoAnswer(bad), std::nullopt) << bad;
    EXPECT_STREQ(engine::ToString(VideoAnswer::Close), "close");
}

}  // namespace
