#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <thread>

#include "MessageRecorder.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/host/HostMessages.h"
#include "engine/host/JavaBridge.h"
#include "engine/host/JavaProxy.h"

using engine::JavaBridge;
using engine::JavaCall;
using engine::JavaProxy;

namespace {

// What the SDK does with a listener: note the Java thread, then hand the answer to the main thread.
class RewardListener : public JavaProxy {
public:
    RewardListener() : JavaProxy("com.example.RewardedVideoAdListener") {}
    void Invoke(const std::string& method, const std::vector<std::string>& args) override {
        {
            std::lock_guard lock(mutex);
            threads.push_back(std::this_thread::get_id());
        }
        engine::HostMessages::Send("Sdk", method, args.empty() ? "" : args[0]);
    }
    std::mutex mutex;
    std::vector<std::thread::id> threads;
};

TEST(JavaProxy, JavaCallsListenersOnItsOwnThreadsAndTheAnswerReachesTheMainThread) {
    engine::Log::SetConsole(false);
    engine::Engine::Reset();
    engine::HostMessages::Install();
    auto* rec = engine::GameObject::Create("Sdk")->AddComponent<MessageRecorder>();

    // The "Java side": keeps the listener handed over with the call and answers from two threads.
    std::vector<std::thread> javaThreads;
    int token = JavaBridge::Register("com.example.Sdk", "showAd", [&](const JavaCall& call) {
        auto listener = call.proxies.at(0);
        javaThreads.emplace_back([listener] { listener->Invoke("onAdShow", {}); });
        javaThreads.emplace_back([listener] { listener->Invoke("onReward", {"1"}); });
    });
    auto listener = std::make_shared<RewardListener>();
    EXPECT_EQ(listener->interfaceName(), "com.example.RewardedVideoAdListener");
    ASSERT_TRUE(JavaBridge::CallStatic("com.example.Sdk", "showAd", {"slot"}, {listener}));
    for (auto& t : javaThreads) t.join();
    JavaBridge::Unregister(token);

    ASSERT_EQ(listener->threads.size(), 2u);
    for (auto id : listener->threads) EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_TRUE(rec->got.empty());
    engine::Engine::Step(1.f / 60.f);
    ASSERT_EQ(rec->got.size(), 2u);
    for (const auto& g : rec->got) EXPECT_EQ(g.thread, std::this_thread::get_id());
    auto pairs = rec->Pairs();
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{{"onAdShow", ""}, {"onReward", "1"}}));
    engine::Engine::Reset();
}

}  // namespace
