#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FakeGameServer.h"
#include "GameRun.h"
#include "LevelWin.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAlias = "vandra_e2e";
constexpr const char* kKey = "e2e-signing-key";
constexpr const char* kStartButton = "HomeCanvas/panel/btnGame";
constexpr const char* kUploadFailed = "[warning] analytics upload failed (";

// Runs of the game with analytics set up: the stand-in game server in this process, on 127.0.0.1, is the
// game server and the analytics collector at once. Runs use a fixed step, so game time runs far ahead of
// wall time: no check assumes that a reply lands within some game time, only that a run's exit lets the
// uploads on their way land.
class AnalyticsRun : public ::testing::Test {
  protected:
    void SetUp() override {
        server = std::make_unique<sdktest::FakeGameServer>();
        server->SetAnalyticsKey(kAlias, kKey);
        run = std::make_unique<GameRun>(std::string("analytics_") +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // Every next run reaches the server (and its collector) at this address.
    void UseServerAt(const std::string& url) {
        Json settings{{"gid", "wx_goose"},   {"serverUrl", url},   {"analyticsUrl", url},
                      {"krTaAppId", kAlias}, {"krTaAppKey", kKey}, {"loggerLevel", 3}};
        const auto path = run->dir() / "sdk-settings.json";
        std::ofstream(path, std::ios::trunc) << settings.dump();
        run->SetExtraArgs("--sdk-settings " + path.string());
    }
    std::vector<Json> Events(const std::string& id) const {
        std::vector<Json> out;
        for (const auto& e : server->analyticsEvents())
            if (e.value("event_id", "") == id) out.push_back(e);
        return out;
    }
    size_t Count(const Json& record) const {
        const auto all = server->analyticsEvents();
        return static_cast<size_t>(std::count(all.begin(), all.end(), record));
    }
    // Every request the collector saw carried the right signature and was taken in.
    void ExpectAllSignedAndTaken() const {
        const auto got = server->requestsTo(sdktest::FakeGameServer::kAnalyticsRoute);
        EXPECT_FALSE(got.empty());
        for (const auto& r : got) EXPECT_EQ(r.status, 200) << r.body;
    }
    // The analytics store the run left in the data directory: the events waiting for a batch, then those
    // of the batches waiting for an answer.
    std::vector<Json> StoredEvents() const {
        const Json store = GameRun::ReadJson(run->dir() / "data" / "sdk" / "sdk-analytics.json");
        std::vector<Json> out;
        for (const auto& text : Json::parse(store.value("batches", "[]"))) {
            const Json body = Json::parse(text.get<std::string>());
            for (const auto& e : body["data"]["events"]) out.push_back(e);
        }
        for (const auto& e : Json::parse(store.value("events", "[]"))) out.push_back(e);
        return out;
    }

    std::unique_ptr<sdktest::FakeGameServer> server;
    std::unique_ptr<GameRun> run;
};

}  // namespace

TEST_F(AnalyticsRun, ARunSendsSignedBatchesOfItsEventsAndNeverTheKey) {
    run->WriteReturningPlayer(2);
    UseServerAt(server->url());
    ASSERT_EQ(run->Play(4.0), 0);
    ExpectAllSignedAndTaken();
    EXPECT_EQ(Events("sdk_init").size(), 1u);
    EXPECT_EQ(Events("sys.activate").size(), 1u);
    EXPECT_EQ(run->Log().find(kKey), std::string::npos);
}

// The game's own events of a level won by taps reach the collector, with the level they belong to: the
// start, and the win (the game's name for a passed level).
TEST_F(AnalyticsRun, APlayedLevelSendsItsStartAndWinInSignedBatches) {
    run->WriteReturningPlayer(2);
    UseServerAt(server->url());
    WinTheLevelOnScreen(*run, Json::array({GameRun::Click(1.0, kStartButton)}), 6.0);
    ASSERT_TRUE(run->Shows("Canvas/ui/dialog/WinRankDialog"));
    // A later visit sends what the won run left inside its last debounce.
    run->SetNow("2026-12-26T11:00:00Z");
    ASSERT_EQ(run->Play(2.0), 0);

    ExpectAllSignedAndTaken();
    const auto wins = Events("level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["properties"].value("level_id", 0), 2);
    const auto starts = Events("level_start");
    EXPECT_TRUE(std::any_of(starts.begin(), starts.end(), [&](const Json& s) {
        return s["properties"].value("level_id", 0) == 2 &&
               s.value("event_time", int64_t{0}) < wins[0].value("event_time", int64_t{0});
    }));
}

// A run that ends within a second of its events sends none of them; the next run sends them first, and
// only once.
TEST_F(AnalyticsRun, ARunEndingInsideTheDebounceLeavesItsEventsToTheNextRunWhichSendsThemOnce) {
    UseServerAt(server->url());
    // A new player's first run opens level 1 at once; every event of the run falls within its first second.
    ASSERT_EQ(run->Play(0.9), 0);
    EXPECT_TRUE(server->analyticsEvents().empty());
    const auto left = StoredEvents();
    ASSERT_FALSE(left.empty());
    auto has = [&](const std::string& id) {
        return std::any_of(left.begin(), left.end(), [&](const Json& e) { return e["event_id"] == id; });
    };
    EXPECT_TRUE(has("sdk_init"));
    EXPECT_TRUE(has("level_start"));

    run->SetNow("2026-12-26T11:00:00Z");
    ASSERT_EQ(run->Play(3.0), 0);
    const auto batches = server->analyticsBatches();
    ASSERT_FALSE(batches.empty());
    EXPECT_EQ(batches[0]["data"]["events"], Json(left));  // the left events go first, as one batch
    run->SetNow("2026-12-26T12:00:00Z");
    ASSERT_EQ(run->Play(3.0), 0);
    for (const auto& e : left) EXPECT_EQ(Count(e), 1u) << e.dump();
    ExpectAllSignedAndTaken();
}

TEST_F(AnalyticsRun, WithTheServerDownPlayGoesOnTheLogSaysSoAndTheNextRunSendsTheEventsOnce) {
    run->WriteReturningPlayer(2);
    {
        sdktest::FakeGameServer gone;
        UseServerAt(gone.url());
    }
    ASSERT_EQ(run->Play(4.0, Json::array({GameRun::Click(1.0, kStartButton)})), 0);
    EXPECT_EQ(run->SceneName(), "Game");
    EXPECT_NE(run->Log().find("------level:2"), std::string::npos);
    EXPECT_NE(run->Log().find(kUploadFailed), std::string::npos);
    const auto left = StoredEvents();
    ASSERT_FALSE(left.empty());

    UseServerAt(server->url());
    run->SetNow("2026-12-26T11:00:00Z");
    ASSERT_EQ(run->Play(3.0), 0);
    EXPECT_EQ(run->Log().find(kUploadFailed), std::string::npos);
    run->SetNow("2026-12-26T12:00:00Z");
    ASSERT_EQ(run->Play(3.0), 0);
    for (const auto& e : left) EXPECT_EQ(Count(e), 1u) << e.dump();  // an acknowledged batch never goes again
    EXPECT_EQ(Events("level_start").size(), 1u);
    ExpectAllSignedAndTaken();
}

}  // namespace e2e
