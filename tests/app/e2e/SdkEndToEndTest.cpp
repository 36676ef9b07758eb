/*
 * Checks which record a run of the game ends up on, the local store or the server's archive, and
 * what reaches the server in return. The tests prepare the two sides, play with a settings file
 * naming the server, and read the outcome from labels, store, log and received requests. The
 * fixture keeps the run's directory and the server across plays, so a test can play several times
 * on the same data or replace the server in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "DumpedBoard.h"
#include "FakeGameServer.h"
#include "GameRun.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDevice = "e2edevice0001";
constexpr const char* kUser = "200001";

// Runs of the game against the stand-in game server in this process: the data directory holds a known
// device id, which the server knows as one user.
class SdkRun : public ::testing::Test {
  protected:
    void SetUp() override {
        server = std::make_unique<sdktest::FakeGameServer>();
        server->AddUser(kDevice, kUser);
        run = std::make_unique<GameRun>(std::string("sdk_") +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The directory has to exist first, since a file stream creates none. The id is in place
        // before any play, so the login sends the code that the server knows as kUser.
        fs::create_directories(run->dir() / "data" / "sdk");
        std::ofstream(run->dir() / "data" / "sdk" / "device_id") << kDevice << "\n";
    }
    std::string WriteSettings(Json settings) {
        const auto path = run->dir() / "sdk-settings.json";
        // The temporary stream closes at the end of this statement, so the settings are fully
        // written before the path is handed on. Truncating lets each play of a test bring its own
        // settings.
        std::ofstream(path, std::ios::trunc) << settings.dump();
        return path.string();
    }
    // The address is read from the live server at the time of the call, so this must not be called
    // after the server is reset, and must be called again once a new one is up.
    Json Settings(bool useArchive) const {
        return Json{{"gid", "wx_goose"},
                    {"serverUrl", server->url()},
                    {"useArchive", useArchive},
                    {"loggerLevel", 3}};
    }
    int Play(double seconds, const Json& settings, const Json& script = Json::array()) {
        return run->Play(seconds, script, "--sdk-settings " + WriteSettings(settings));
    }
    // The game section of the server's archive for the known user.
    Json ServerGame() const { return server->archive(kUser).value("game", Json::object()); }

    std::unique_ptr<sdktest::FakeGameServer> server;
    std::unique_ptr<GameRun> run;
};

}  // namespace

TEST_F(SdkRun, WithTheArchiveTheGameOpensOnTheArchivesLevel) {
    run->WriteReturningPlayer(2);
    // The archive starts as a copy of the local record, so the two differ only in the fields
    // changed below.
    Json game = run->Store();
    game["user_level"] = 6;
    game["user_awardLevel"] = 5;
    game.erase("ChallengeGuide");
    game["_saveTime"] = int64_t{4102444800000};  // newer than any local save
    server->SetArchive(kUser, {{"game", game}});
    ASSERT_EQ(Play(3.0, Settings(true)), 0);
    EXPECT_FALSE(server->requestsTo("game/login").empty());
    EXPECT_EQ(server->requestsTo("game/login")[0].json()["code"], kDevice);
    EXPECT_EQ(run->Store().value("user_level", 0), 6);  // the local store took the archive
    EXPECT_EQ(run->SceneName(), "Home");
    EXPECT_EQ(run->TextOf("HomeCanvas/lvlLab"), "第5关");  // the label of level 6, as level 2 shows 第1关
}

TEST_F(SdkRun, WithoutTheArchiveSettingTheLocalRecordIsPlayed) {
    run->WriteReturningPlayer(2);
    // This archive is both newer and further on, so it would win if the setting let the game take
    // it.
    server->SetArchive(kUser, {{"game", {{"user_level", 6}, {"_saveTime", int64_t{4102444800000}}}}});
    ASSERT_EQ(Play(3.0, Settings(false)), 0);
    EXPECT_FALSE(server->requestsTo("game/login").empty());  // the SDK signs in all the same
    EXPECT_EQ(run->TextOf("HomeCanvas/lvlLab"), "第1关");
    EXPECT_EQ(run->Store().value("user_level", 0), 2);
}

TEST_F(SdkRun, ANewerLocalRecordReachesTheServerAndANewerArchiveWins) {
    // The local stamp is far above the archive's 1, so level 3 has to survive against the
    // archive's level 1 and replace it on the server.
    run->WritePlayer(3, Json::object(), {{"archive_save_time", int64_t{1798274650000}}});
    server->SetArchive(kUser, {{"game", {{"user_level", 1}, {"_saveTime", 1}}}});
    ASSERT_EQ(Play(3.0, Settings(true)), 0);
    EXPECT_EQ(run->TextOf("HomeCanvas/lvlLab"), "第2关");
    EXPECT_EQ(ServerGame().value("user_level", 0), 3);  // the whole local record went up
    // A stamp above the 1 set before shows that the upload renewed the time along with the level.
    EXPECT_GT(ServerGame().value("_saveTime", int64_t{0}), 1);

    // Another device moved on meanwhile: its newer archive wins at the next start.
    Json game = ServerGame();
    // The local store still holds level 3 from the first play, so a level 9 afterwards can only
    // come from this archive.
    game["user_level"] = 9;
    game["user_awardLevel"] = 8;
    game["_saveTime"] = int64_t{4102444800000};
    server->SetArchive(kUser, {{"game", game}});
    ASSERT_EQ(Play(3.0, Settings(true)), 0);
    EXPECT_EQ(run->TextOf("HomeCanvas/lvlLab"), "第8关");
    EXPECT_EQ(run->Store().value("user_level", 0), 9);
}

TEST_F(SdkRun, ServerDownPlayGoesOnLocallyAndTheRecordReachesItOnceBack) {
    run->WriteReturningPlayer(4);
    // Taken while the server still exists, because Settings asks it for its address; the run then
    // tries an address that no longer answers.
    const Json settings = Settings(true);
    server.reset();  // nothing listens on that port now
    ASSERT_EQ(Play(3.0, settings), 0);
    EXPECT_EQ(run->SceneName(), "Home");
    EXPECT_EQ(run->TextOf("HomeCanvas/lvlLab"), "第3关");
    EXPECT_NE(run->Log().find("游戏用户数据获取失败"), std::string::npos);
    EXPECT_EQ(run->Store().value("user_level", 0), 4);

    // Back up (at a new address), with an empty archive: the local record goes up.
    server = std::make_unique<sdktest::FakeGameServer>();
    // The new server does not know the device yet, so it is registered again before the play.
    server->AddUser(kDevice, kUser);
    ASSERT_EQ(Play(3.0, Settings(true)), 0);
    // This relies on the log covering the latest run alone, since the run before it wrote this
    // very message.
    EXPECT_EQ(run->Log().find("游戏用户数据获取失败"), std::string::npos);
    EXPECT_EQ(ServerGame().value("user_level", 0), 4);
    EXPECT_EQ(run->TextOf("HomeCanvas/lvlLab"), "第3关");
}

TEST_F(SdkRun, FaultsLeaveAClearLogAndLoseNothing) {
    using Fault = sdktest::FakeGameServer::Fault;
    struct Case {
        const char* route;
        Fault fault;
        int delayMs;
    };
    // The cases break the login, the loading and the saving of the archive in turn. The last one
    // answers after 1500 ms against a request timeout of 500 ms, so the client gives up first.
    const Case cases[] = {{"game/login", Fault::Malformed, 0},
                          {"game/loadArchive", Fault::Status500, 0},
                          {"game/saveArchive", Fault::Drop, 0},
                          {"game/loadArchive", Fault::Delay, 1500}};
    for (const auto& c : cases) {
        // The record is written anew and earlier faults are cleared, so each case starts at level
        // 4 with a single broken route.
        run->WriteReturningPlayer(4);
        server->ClearFaults();
        server->SetFault(c.route, {c.fault, c.delayMs, -1});
        Json settings = Settings(true);
        settings["requestTimeoutMs"] = 500;
        ASSERT_EQ(Play(10.0, settings), 0) << c.route;
        EXPECT_EQ(run->SceneName(), "Home") << c.route;
        EXPECT_EQ(run->Store().value("user_level", 0), 4) << c.route;
        const std::string log = run->Log();
        // Which message appears depends on the step that failed, so one of the three is enough;
        // the route in the failure text tells the cases apart.
        EXPECT_TRUE(log.find("[Tavik SDK]用户登录失败") != std::string::npos ||
                    log.find("[Tavik SDK]拉取存档数据失败") != std::string::npos ||
                    log.find("存档保存失败") != std::string::npos)
            << c.route << "\n"
            << log;
    }
}

TEST_F(SdkRun, NoSettingsSendNothingAndAPlainHttpServerIsRefused) {
    run->WriteReturningPlayer(2);
    // This calls the run directly, not the fixture's Play, so no settings option is passed at all.
    ASSERT_EQ(run->Play(2.0), 0);
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(run->Log().find("SDK started"), std::string::npos);

    ASSERT_EQ(Play(2.0, {{"gid", "wx_goose"}, {"serverUrl", "http://example.org"}}), 0);
    EXPECT_NE(run->Log().find("serverUrl: not an https address"), std::string::npos);
    EXPECT_NE(run->Log().find("the game stays local"), std::string::npos);
    EXPECT_EQ(run->SceneName(), "Home");
    // The address is now the live server's own, so the empty request list below shows that a
    // missing gid alone stops the traffic.
    ASSERT_EQ(Play(2.0, {{"serverUrl", server->url()}}), 0);
    EXPECT_NE(run->Log().find("gid: missing"), std::string::npos);
    EXPECT_TRUE(server->requests().empty());
}

}  // namespace e2e

namespace e2e {

// The data is saved before the scouting play and restored after it, so that the won run starts
// from the same state; otherwise the taps worked out from the first board might not fit the
// second.
TEST_F(SdkRun, AWonLevelSavesTheGameSectionAndSendsAWorldEntry) {
    // Where the geese stand is read from a plain run; the won run then plays on the server's archive.
    run->SaveData();
    ASSERT_EQ(run->Play(5.0), 0);
    const auto taps = DumpedBoard::From(run->Scene(), run->Ui()).WinningTaps(5.0, 2.0);
    ASSERT_TRUE(taps.has_value());
    run->RestoreData();
    Json script = Json::array();
    for (const auto& t : *taps) script.push_back(t);
    // The run lasts four seconds past the last tap, leaving time for the win to be recorded and
    // sent.
    ASSERT_EQ(Play(script.back()["time"].get<double>() + 4.0, Settings(true), script), 0);
    EXPECT_EQ(run->Store().value("user_level", 0), 2);
    bool savedLevel = false;
    // The game may save several times, so one request with level 2 is enough. Saved fields come
    // under flat keys such as "game.user_level", and the key is looked for first because a const
    // Json must not be indexed by an absent one.
    for (const auto& r : server->requestsTo("game/saveArchive")) {
        const auto data = r.json()["data"];
        savedLevel |= data.contains("game.user_level") && data["game.user_level"] == 2;
    }
    EXPECT_TRUE(savedLevel);
    // The flat key of the request has to end up inside the nested game section of the archive.
    EXPECT_EQ(ServerGame().value("user_level", 0), 2);
    const auto edits = server->requestsTo("rank/generalPeriodEdit");
    ASSERT_FALSE(edits.empty());
    EXPECT_EQ(edits.back().json()["type"], "world");
    EXPECT_EQ(edits.back().json()["period_type"], "month");
    EXPECT_EQ(server->board("world", "month").size(), 1u);
}

}  // namespace e2e
