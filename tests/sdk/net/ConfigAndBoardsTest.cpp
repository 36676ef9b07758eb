#include <string>
#include <vector>

#include "SdkServerFixture.h"
#include "sdk/core/SafeJson.h"

using namespace tavik;
using Fault = sdktest::FakeGameServer::Fault;

namespace {

class ConfigFetch : public SdkServerTest {
  protected:
    void SetUp() override {
        SdkServerTest::SetUp();
        StartClient();
        KRHttp::Instance().CdnURL = "https://cdn.invalid";  // the configuration host route
        KRHttp::Instance().ConfigURL = server->url() + "/";
        ServerData::version = "1.0.0";
    }
    std::optional<engine::Json> Fetch(std::optional<ErrorInfo>* error = nullptr) {
        std::optional<engine::Json> got;
        bool done = false;
        KRHttp::Instance().GetGameConfig(
            [&](const engine::Json& j) {
                got = j;
                done = true;
            },
            [&](const ErrorInfo& e) {
                if (error) *error = e;
                done = true;
            });
        RunUntil([&] { return done; });
        return got;
    }
};

}  // namespace

TEST_F(ConfigFetch, EntityTagThen304FromTheCache) {
    server->SetConfig(R"({"level":{"a":1}})", "\"v1\"");
    auto first = Fetch();
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["level"]["a"], 1);
    auto reqs = server->requestsTo("gm_conf/wx_goose/1.0.0_json.json");
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "GET");
    EXPECT_EQ(reqs[0].header("If-None-Match").value_or(""), "");
    EXPECT_FALSE(reqs[0].header("authorization"));  // the token goes to the game server only
    EXPECT_EQ(GF::bridge->GetStorageSync<std::string>("tavik_config_etag"), "\"v1\"");

    auto second = Fetch();
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, *first);
    reqs = server->requestsTo("gm_conf/wx_goose/1.0.0_json.json");
    EXPECT_EQ(reqs.back().header("If-None-Match"), "\"v1\"");

    server->SetFault("gm_conf/wx_goose/1.0.0_json.json", {Fault::Status500, 0, -1});
    auto third = Fetch();  // a failed fetch with a stored tag answers the cache
    ASSERT_TRUE(third);
    EXPECT_EQ(*third, *first);
}

TEST_F(ConfigFetch, ABadAnswerNeverReplacesTheCache) {
    server->SetConfig("not json", "\"v0\"");
    std::optional<ErrorInfo> error;
    EXPECT_FALSE(Fetch(&error));  // nothing cached yet: the fetch fails
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errCode, -1);
    server->SetConfig(R"({"level":1})", "\"v1\"");
    ASSERT_TRUE(Fetch());
    server->SetConfig("not json", "\"v2\"");
    auto cached = Fetch();  // the cached configuration stands in
    ASSERT_TRUE(cached);
    EXPECT_EQ((*cached)["level"], 1);
    EXPECT_EQ(GF::bridge->GetStorageSync<std::string>("tavik_config_etag"), "\"v1\"");
    server->SetConfig(R"({"level":2})", "");
    auto again = Fetch();
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)["level"], 2);
    EXPECT_EQ(GF::bridge->GetStorageSync<std::string>("tavik_config_etag"), "");  // no tag: stored empty
}

TEST_F(ConfigFetch, TheManagerStripsTheSdkSections) {
    server->SetConfig(R"({"krmp":{"ad":1},"uiCfg":{},"gameCfg":{},"level":{"n":3}})", "");
    KRHttp::Instance().CdnURL.clear();  // from the game server's route
    engine::Json krmp;
    SdkManagerHooks::dealMPConfig = [&](const engine::Json& j) { krmp = j; };
    StartSdk();
    ASSERT_TRUE(RunUntil([] { return ServerData::gameConfig.has_value(); }));
    EXPECT_EQ(*ServerData::gameConfig, engine::Json({{"level", {{"n", 3}}}}));
    EXPECT_EQ(krmp, engine::Json({{"ad", 1}}));
}

namespace {

class Boards : public SdkServerTest {
  protected:
    void SetUp() override {
        SdkServerTest::SetUp();
        StartClient();
        bool in = false;
        KRHttp::Instance().Login(
            [&](const LoginData& d) {
                ServerData::loginData = d;
                in = true;
            },
            [&](const ErrorInfo&) { in = true; });
        RunUntil([&] { return in; });
    }
    struct Read {
        std::optional<std::vector<PersonRankData>> rows;
        std::optional<ErrorInfo> error;
    };
    Read Get(TimeType t, int limit = 100, const std::string& type = "world") {
        Read r;
        bool done = false;
        GetPersonRankDataParam p;
        p.type = type;
        p.timeType = t;
        p.limit = limit;
        p.success = [&](const std::vector<PersonRankData>& rows) { r.rows = rows; };
        p.fail = [&](const ErrorInfo& e) { r.error = e; };
        p.complete = [&] { done = true; };
        SdkManager::Instance().GetPersonRankData(p);
        RunUntil([&] { return done; });
        return r;
    }
};

}  // namespace

TEST_F(Boards, PeriodTextOrNull) {
    for (auto [t, text] : {std::pair{TimeType::Day, engine::Json("day")},
                           {TimeType::Week, engine::Json("week")},
                           {TimeType::Month, engine::Json("month")},
                           {TimeType::All, engine::Json(nullptr)}}) {
        server->ClearRequests();
        Get(t);
        SetPersonRankDataParam s;
        s.type = "world";
        s.timeType = t;
        s.num = 9;
        bool sent = false;
        KRHttp::Instance().SetPersonRankData(s, [&] { sent = true; });
        RunUntil([&] { return sent; });
        EXPECT_EQ(server->requestsTo("rank/generalPeriodList").at(0).json()["period_type"], text);
        const auto edit = server->requestsTo("rank/generalPeriodEdit").at(0).json();
        EXPECT_EQ(edit["period_type"], text);
        EXPECT_EQ(edit["value_type"], 2);
        EXPECT_EQ(edit["num"], 9);
    }
}

TEST_F(Boards, RowsAreCheckedCappedAndCleaned) {
    const std::string longName(200, 'n');
    server->SetBoard("world", "month",
                     {{{"uid", "1"},
                       {"num", 30},
                       {"nickname", longName},
                       {"avatar", "javascript:alert(1)"},
                       {"rank_data", "x"}},
                      {{"uid", "2"}, {"num", 20}, {"nickname", "鹅"}, {"avatar", "https://a/b.png"}},
                      {{"uid", "3"}, {"num", 10}}});
    auto r = Get(TimeType::Month, 100);
    ASSERT_TRUE(r.rows) << (r.error ? r.error->ToString() : "");
    ASSERT_EQ(r.rows->size(), 3u);
    EXPECT_EQ((*r.rows)[0].nickname.size(), 64u);
    EXPECT_EQ((*r.rows)[0].avatar, "");
    EXPECT_EQ((*r.rows)[0].rankData, "x");
    EXPECT_EQ((*r.rows)[1].avatar, "https://a/b.png");
    EXPECT_EQ((*r.rows)[2].nickname, "");

    // A server that answers more rows than asked gives no more than the limit.
    engine::Json many = engine::Json::array();
    for (int i = 0; i < 10; ++i) many.push_back({{"uid", std::to_string(i)}, {"num", i}});
    server->SetRawReply("rank/generalPeriodList",
                        engine::Json{{"code", 1}, {"data", {{"list", many}}}}.dump());
    EXPECT_EQ(Get(TimeType::Month, 4).rows->size(), 4u);
}

TEST_F(Boards, NoListIsEmptyAndABadNumFails) {
    struct Case {
        const char* data;
        bool ok;
    };
    const Case cases[] = {{R"({})", true},
                          {R"({"list":null})", true},
                          {R"({"list":[{"uid":"1"}]})", false},
                          {R"({"list":[{"uid":"1","num":"5"}]})", false},
                          {R"({"list":[{"uid":1,"num":5}]})", false},
                          {R"({"list":"rows"})", false},
                          {R"({"list":[3]})", false}};
    for (const auto& c : cases) {
        server->SetRawReply("rank/generalPeriodList", std::string(R"({"code":1,"data":)") + c.data + "}");
        auto r = Get(TimeType::Week);
        EXPECT_EQ(r.rows.has_value(), c.ok) << c.data;
        EXPECT_EQ(r.error.has_value(), !c.ok) << c.data;
        if (c.ok) EXPECT_TRUE(r.rows->empty());
    }
}

TEST_F(Boards, TheFacadeForwardsOnceStartedAndARawRequestNeedsARoute) {
    StartSdk();
    ASSERT_TRUE(RunUntil([] { return ServerData::loginData.has_value(); }));
    std::vector<std::string> got;
    InnerRequestParam empty;
    empty.fail = [&](const ErrorInfo& e) { got.push_back(e.ToString()); };
    empty.complete = [&] { got.push_back("complete"); };
    SdkManager::Instance().InnerRequest(empty);
    EXPECT_EQ(got, (std::vector<std::string>{"errCode=-1, errMsg=路由不能为空", "complete"}));
    got.clear();
    InnerRequestParam invite;
    invite.router = "inviter/getList";
    invite.success = [&](const std::string& text) { got.push_back(text); };
    invite.complete = [&] { got.push_back("complete"); };
    SdkManager::Instance().InnerRequest(invite);
    RunUntil([&] { return got.size() == 2; });
    EXPECT_EQ(got, (std::vector<std::string>{R"({"list":[]})", "complete"}));
}

namespace {

class AdHooks : public Boards {};

}  // namespace

TEST_F(AdHooks, JumpCountersAndTheViewReports) {
    SdkConfig::JumpWechat = true;
    auto& k = KRHttp::Instance();
    bool early = false;
    k.TrackAdEnd("s", "p", [&] { early = true; });  // before any counted start: no counter, the reports go
    ASSERT_TRUE(RunUntil([&] { return early; }));
    EXPECT_FALSE(k.jlAdData().has_value());
    EXPECT_TRUE(GF::agent->timers().empty());
    k.TrackAdStart("s", "p");
    k.TrackAdStart("s", "p");
    bool ended = false;
    k.TrackAdEnd("s", "p", [&] { ended = true; });
    ASSERT_TRUE(RunUntil([&] { return ended; }));
    const auto stored = SafeJson::Parse(GF::bridge->GetStorageSync<std::string>("tavik_jl_video_data"));
    EXPECT_EQ(stored["video"]["s_p"]["all"], 2);
    EXPECT_EQ(stored["video"]["s_p"]["complete"], 1);
    EXPECT_EQ(GF::agent->timers().size(), 1u);  // one 30-second check per counted end
    const auto videos = server->requestsTo("game/video");
    ASSERT_GE(videos.size(), 3u);
    const auto report = videos[0].json();
    EXPECT_EQ(report["v"], "1.0.0");
    EXPECT_EQ(report["video_type"], 1);
    EXPECT_EQ(report["os"], 2);
    bool sawEnd = false;
    for (const auto& v : videos) sawEnd |= v.json()["video_type"] == 3 && v.json()["ecpm"] == "0";
    EXPECT_TRUE(sawEnd);

    GF::pf = "ks";
    server->ClearRequests();
    ended = false;
    k.ReportAd([&] { ended = true; });
    ASSERT_TRUE(RunUntil([&] { return ended; }));
    ASSERT_EQ(server->requestsTo("attribution/ksZtReport").size(), 1u);
    EXPECT_EQ(server->requestsTo("attribution/ksZtReport")[0].json()["channel"], "kuaishou");
}

TEST_F(AdHooks, FeedRecordsRoundUpToTheSecond) {
    for (auto [ms, sec] :
         {std::pair<int64_t, int64_t>{1767000000001, 1767000001}, {1767000000000, 1767000000}}) {
        server->ClearRequests();
        SetFeedGameDataParam p;
        p.scene = 3;
        p.contentIds = {"a", "b"};
        p.timestamp = ms;
        bool done = false;
        KRHttp::Instance().SetFeedGameData(p, [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        const auto rec = server->requestsTo("game/saveArchive").at(0).json()["data"]["zw.3"];
        EXPECT_EQ(rec["timestamp"], sec);
        EXPECT_EQ(rec["content_ids"], engine::Json({"a", "b"}));
    }
}
