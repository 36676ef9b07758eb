#include <gtest/gtest.h>

#include <thread>

#include "MessageRecorder.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/host/HostMessages.h"

using engine::GameObject;
using engine::HostMessages;
using engine::LogCapture;
using engine::LogLevel;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class HostMessagesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        HostMessages::Install();
    }
};

TEST_F(HostMessagesTest, DeliveredOnTheNextFrameBeforeUpdatesInOrderSent) {
    auto* bridge = GameObject::Create("Bridge");
    auto* rec = bridge->AddComponent<MessageRecorder>();
    Frame();
    HostMessages::Send("Bridge", "OnVideoSuccess");
    HostMessages::Send("Bridge", "OnVideoClose", "true");
    EXPECT_TRUE(rec->got.empty());
    EXPECT_EQ(HostMessages::pendingCount(), 2u);
    Frame();
    EXPECT_EQ(rec->Pairs(), (Pairs{{"OnVideoSuccess", ""}, {"OnVideoClose", "true"}}));
    EXPECT_EQ(rec->got[0].frame, 2);
    EXPECT_EQ(rec->got[0].updatesBefore, 1) << "input phase: before this frame's updates";
    EXPECT_EQ(HostMessages::pendingCount(), 0u);
    Frames(2);
    EXPECT_EQ(rec->got.size(), 2u);
}

TEST_F(HostMessagesTest, EveryReceiverOfTheFirstActiveObjectOfThatName) {
    auto* hidden = GameObject::Create("Agent");
    auto* hiddenRec = hidden->AddComponent<MessageRecorder>();
    hidden->SetActive(false);
    auto* parent = GameObject::Create("Root");
    auto* agent = GameObject::Create("Agent", parent);
    agent->AddComponent<Bystander>();
    auto* a = agent->AddComponent<MessageRecorder>();
    auto* b = agent->AddComponent<MessageRecorder>();
    auto* later = GameObject::Create("Agent");
    auto* laterRec = later->AddComponent<MessageRecorder>();
    HostMessages::Send("Agent", "OnShareClose", "true");
    Frame();
    EXPECT_TRUE(hiddenRec->got.empty());
    EXPECT_EQ(a->Pairs(), (Pairs{{"OnShareClose", "true"}}));
    EXPECT_EQ(b->Pairs(), (Pairs{{"OnShareClose", "true"}}));
    EXPECT_TRUE(laterRec->got.empty());
}

TEST_F(HostMessagesTest, NoSuchObjectOrNoReceiverIsAWarning) {
    GameObject::Create("Plain")->AddComponent<Bystander>();
    LogCapture log;
    HostMessages::Send("Nobody", "OnVideoFail");
    HostMessages::Send("Plain", "OnVideoFail");
    Frame();
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "host message OnVideoFail: no active object named \"Nobody\""));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "host message OnVideoFail: object \"Plain\" has no receiver"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(HostMessagesTest, MessagesFromOtherThreadsArriveOnTheMainThreadInEachSendersOrder) {
    auto* rec = GameObject::Create("Bridge")->AddComponent<MessageRecorder>();
    constexpr int kThreads = 4, kEach = 50;
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t)
        senders.emplace_back([t] {
            for (int i = 0; i < kEach; ++i)
                HostMessages::Send("Bridge", "m" + std::to_string(t), std::to_string(i));
        });
    for (auto& s : senders) s.join();
    Frame();
    ASSERT_EQ(rec->got.size(), size_t(kThreads * kEach));
    std::vector<int> next(kThreads, 0);
    for (const auto& g : rec->got) {
        EXPECT_EQ(g.thread, std::this_thread::get_id());
        int t = g.method[1] - '0';
        EXPECT_EQ(g.arg, std::to_string(next[t]++));
    }
}

// A receiver that answers each message with another one.
class Echo : public engine::Component, public engine::MessageReceiver {
public:
    void OnHostMessage(const std::string& method, const std::string&) override {
        ++count;
        HostMessages::Send("Echo", method);
    }
    int count = 0;
};

TEST_F(HostMessagesTest, MessageSentDuringDeliveryWaitsForTheNextFrame) {
    auto* echo = GameObject::Create("Echo")->AddComponent<Echo>();
    HostMessages::Send("Echo", "ping");
    Frame();
    EXPECT_EQ(echo->count, 1);
    Frame();
    EXPECT_EQ(echo->count, 2);
}

TEST_F(HostMessagesTest, ResetDropsQueuedMessages) {
    HostMessages::Send("Bridge", "OnVideoSuccess");
    engine::Engine::Reset();
    EXPECT_EQ(HostMessages::pendingCount(), 0u);
    auto* rec = GameObject::Create("Bridge")->AddComponent<MessageRecorder>();
    Frame();
    EXPECT_TRUE(rec->got.empty());
}

}  // namespace
