#include <gtest/gtest.h>

#include <stdexcept>

#include "TestWorld.h"
#include "engine/host/JavaBridge.h"

using engine::JavaBridge;
using engine::JavaCall;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class JavaBridgeTest : public WorldTest {
protected:
    void TearDown() override {
        for (int t : tokens) JavaBridge::Unregister(t);
        WorldTest::TearDown();
    }
    int On(const std::string& cls, const std::string& method, JavaBridge::Handler h) {
        tokens.push_back(JavaBridge::Register(cls, method, std::move(h)));
        return tokens.back();
    }
    std::vector<int> tokens;
};

TEST_F(JavaBridgeTest, StaticCallReachesTheRegisteredHandlerWithItsArguments) {
    std::vector<JavaCall> calls;
    On("test.Bridge", "shareGame", [&](const JavaCall& c) { calls.push_back(c); });
    EXPECT_TRUE(JavaBridge::CallStatic("test.Bridge", "shareGame", {"来玩", "2"}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, "test.Bridge");
    EXPECT_EQ(calls[0].method, "shareGame");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"来玩", "2"}));
    EXPECT_TRUE(JavaBridge::HasClass("test.Bridge"));
    EXPECT_TRUE(JavaBridge::HasMethod("test.Bridge", "shareGame"));
    EXPECT_FALSE(JavaBridge::HasMethod("test.Bridge", "PlayVideo"));
}

TEST_F(JavaBridgeTest, MissingClassOrMethodIsAnErrorInTheCaller) {
    int calls = 0;
    On("test.Bridge", "PlayVideo", [&](const JavaCall&) { ++calls; });
    LogCapture log;
    EXPECT_FALSE(JavaBridge::CallStatic("test.Missing", "PlayVideo"));
    EXPECT_FALSE(JavaBridge::CallStatic("test.Bridge", "playVideo"));
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "java class not found: test.Missing (calling PlayVideo)"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "java method not found: test.Bridge.playVideo"));
}

TEST_F(JavaBridgeTest, NewestHandlerAnswersAndRemovingItRestoresTheOlder) {
    std::string who;
    On("test.Bridge", "m", [&](const JavaCall&) { who = "old"; });
    int newer = On("test.Bridge", "m", [&](const JavaCall&) { who = "new"; });
    JavaBridge::CallStatic("test.Bridge", "m");
    EXPECT_EQ(who, "new");
    JavaBridge::Unregister(newer);
    JavaBridge::CallStatic("test.Bridge", "m");
    EXPECT_EQ(who, "old");
    for (int t : tokens) JavaBridge::Unregister(t);
    tokens.clear();
    LogCapture log;
    EXPECT_FALSE(JavaBridge::CallStatic("test.Bridge", "m"));
    EXPECT_FALSE(JavaBridge::HasClass("test.Bridge"));
}

TEST_F(JavaBridgeTest, FailingHandlerIsReportedAsAFailedCall) {
    On("test.Bridge", "boom", [](const JavaCall&) { throw std::runtime_error("no activity"); });
    LogCapture log;
    EXPECT_FALSE(JavaBridge::CallStatic("test.Bridge", "boom"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "java call test.Bridge.boom failed: no activity"));
}

}  // namespace
