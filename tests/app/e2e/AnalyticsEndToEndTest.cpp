#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FakeGameServer.h"
#include "GameRun.h"
#include "sdk/upload/CollectorServer.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAlias = "vandra_e2e";
constexpr const char* kKey = "e2e-signing-key";

// Runs of the game with analytics set up: the stand-in game server and the stand-in collector in this
// process, both on 127.0.0.1.
class AnalyticsRun : public ::testing::Test {
  protected:
    void SetUp() override {
        server = std::make_unique<sdktest::FakeGameServer>();
        collector = std::make_unique<CollectorServer>(kAlias, kKey);
        run = std::make_unique<GameRun>(std::string("analytics_") +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        run->WriteReturningPlayer(2);
    }
    int Play(double seconds, const std::string& collectorUrl) {
        Json settings{{"gid", "wx_goose"},   {"serverUrl", server->url()}, {"analyticsUrl", collectorUrl},
                      {"krTaAppId", kAlias}, {"krTaAppKey", kKey},         {"loggerLevel", 3}};
        const auto path = run->dir() / "sdk-settings.json";
        std::ofstream(path, std::ios::trunc) << settings.dump();
        return run->Play(seconds, Json::array(), "--sdk-settings " + path.string());
    }
    size_t Count(const std::string& id) const {
        auto ids = collector->eventIds();
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
    }
    std::unique_ptr<sdktest::FakeGameServer> server;
    std::unique_ptr<CollectorServer> collector;
    std::unique_ptr<GameRun> run;
};

}  // namespace

TEST_F(AnalyticsRun, ARunSendsSignedBatchesOfItsEvents) {
    ASSERT_EQ(Play(4.0, collector->url()), 0);
    ASSERT_FALSE(collector->received().empty());
    for (const auto& r : collector->received()) {
        EXPECT_TRUE(r.signOk);
        EXPECT_EQ(r.status, 200);
    }
    EXPECT_EQ(Count("sdk_init"), 1u);
    EXPECT_EQ(Count("sys.activate"), 1u);
    EXPECT_EQ(run->Log().find(kKey), std::string::npos);  // the key never reaches the log
}

TEST_F(AnalyticsRun, WithTheCollectorDownPlayGoesOnAndTheNextRunSendsTheEventsOnce) {
    std::string down;
    {
        CollectorServer gone(kAlias, kKey);
        down = gone.url();
    }
    ASSERT_EQ(Play(4.0, down), 0);
    EXPECT_EQ(run->SceneName(), "Home");
    EXPECT_TRUE(fs::exists(run->dir() / "data" / "sdk" / "sdk-analytics.json"));

    ASSERT_EQ(Play(4.0, collector->url()), 0);
    EXPECT_EQ(Count("sys.activate"), 1u);  // the first run's, delivered by the second
    EXPECT_GE(Count("sdk_init"), 2u);
    ASSERT_EQ(Play(3.0, collector->url()), 0);
    EXPECT_EQ(Count("sys.activate"), 1u);  // an acknowledged batch never goes again
    for (const auto& r : collector->received()) EXPECT_TRUE(r.signOk);
}

}  // namespace e2e
