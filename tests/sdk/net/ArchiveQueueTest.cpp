#include <string>
#include <vector>

#include "SdkServerFixture.h"

using namespace tavik;
using Fault = sdktest::FakeGameServer::Fault;

namespace {

// The archive client's save queue against the stand-in server, after a login and a load.
class ArchiveQueue : public SdkServerTest {
  protected:
    void SetUp() override {
        SdkServerTest::SetUp();
        StartClient();
        bool ready = false;
        KRHttp::Instance().Login(
            [&](const LoginData& d) {
                ServerData::loginData = d;
                ready = true;
            },
            [&](const ErrorInfo&) { ready = true; });
        RunUntil([&] { return ready; });
    }
    void Load() {
        bool done = false;
        KRHttp::Instance().GetArchiveData([&](const engine::Json&) { done = true; },
                                          [&](const ErrorInfo&) { done = true; });
        RunUntil([&] { return done && KRHttp::Instance().canSave(); });
    }
    std::vector<engine::Json> Saves() const {
        std::vector<engine::Json> out;
        for (const auto& r : server->requestsTo("game/saveArchive")) out.push_back(r.json()["data"]);
        return out;
    }
    void WaitSaves(size_t n) {
        RunUntil([&] { return Saves().size() >= n && KRHttp::Instance().canSave(); });
        Settle(0.1);
    }
};

}  // namespace

TEST_F(ArchiveQueue, KeysThatWaitedBeforeTheLoadGoWithTheFirstSave) {
    KRHttp::Instance().SetArchiveData(engine::Json::object(), {{"user_level", 3}});
    EXPECT_TRUE(server->requestsTo("game/saveArchive").empty());
    Load();
    WaitSaves(1);
    const auto saves = Saves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]["game.user_level"], 3);
    EXPECT_TRUE(saves[0].contains("login"));
    EXPECT_TRUE(saves[0].contains("reg"));
}

TEST_F(ArchiveQueue, SavesDuringAHeldReplyGiveOneFollowUpWithTheLatestValues) {
    Load();
    WaitSaves(1);
    server->ClearRequests();
    server->SetFault("game/saveArchive", {Fault::Hold, 0, 1});
    auto& k = KRHttp::Instance();
    k.SetArchiveData(engine::Json::object(), {{"a", 1}});
    ASSERT_TRUE(RunUntil([&] { return server->heldCount() == 1; }));
    for (int v = 1; v <= 3; ++v) k.SetArchiveData(engine::Json::object(), {{"b", v}});
    k.SetArchiveData(engine::Json::object(), {{"c", 1}});
    EXPECT_EQ(k.saveWaitKeys(), (std::vector<std::string>{"game.b", "game.c"}));
    server->ReleaseHeld();
    WaitSaves(2);
    const auto saves = Saves();
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0], engine::Json({{"game.a", 1}}));
    EXPECT_EQ(saves[1], engine::Json({{"game.b", 3}, {"game.c", 1}}));
}

TEST_F(ArchiveQueue, AfterA500TheKeyGoesWithTheNextSave) {
    Load();
    WaitSaves(1);
    server->ClearRequests();
    server->SetFault("game/saveArchive", {Fault::Status500, 0, 1});
    auto& k = KRHttp::Instance();
    k.SetArchiveData(engine::Json::object(), {{"level", 4}});
    WaitSaves(1);
    EXPECT_EQ(k.saveErrorKeys(), (std::vector<std::string>{"game.level"}));
    k.SetArchiveData(engine::Json::object(), {{"level", 5}});  // carries the key itself: its own value wins
    WaitSaves(2);
    k.SetArchiveData(engine::Json::object(), {{"coin", 1}});
    WaitSaves(3);
    const auto saves = Saves();
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(saves[1], engine::Json({{"game.level", 5}}));
    EXPECT_EQ(saves[2], engine::Json({{"game.coin", 1}}));
    EXPECT_TRUE(k.saveErrorKeys().empty());
    EXPECT_EQ(server->archive(ServerData::loginData->userId)["game"]["level"], 5);
}

TEST_F(ArchiveQueue, OfflineKeysLiveOnePerStorageEntry) {
    SdkConfig::Network = false;
    auto& k = KRHttp::Instance();
    k.SetArchiveData({{"max_level", 3}}, {{"user_level", 4}});
    EXPECT_EQ(engine::Preferences::Get().GetString("tavik_archive_keys"),
              R"(["base.max_level","game.user_level"])");
    EXPECT_EQ(engine::Preferences::Get().GetString("game.user_level"), "4");
    KRHttp::Reset();
    SdkConfig::Network = false;
    engine::Json got;
    KRHttp::Instance().GetArchiveData([&](const engine::Json& j) { got = j; }, nullptr);
    EXPECT_EQ(got, engine::Json({{"base", {{"max_level", 3}}}, {"game", {{"user_level", 4}}}}));
    EXPECT_TRUE(server->requests().size() <= 1u);  // only the fixture's login
}

TEST_F(ArchiveQueue, ALoadWithABadShapeFailsAndKeepsSavingClosed) {
    server->SetRawReply("game/loadArchive", R"({"code":1,"data":{"archives":{"game":[1,2]}}})");
    std::optional<ErrorInfo> error;
    KRHttp::Instance().GetArchiveData([](const engine::Json&) {}, [&](const ErrorInfo& e) { error = e; });
    RunUntil([&] { return error.has_value(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errCode, -1);
    EXPECT_FALSE(KRHttp::Instance().canSave());
}
