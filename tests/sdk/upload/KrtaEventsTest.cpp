/*
 * Checks what the analytics client sends: when a batch goes out, how its body is laid out, and
 * which properties each tracking call yields. Calls on krta queue events, Run moves the test clock
 * on frame by frame, and the fake HTTP client records the posted bodies, which the helpers parse.
 * Tests with several steps call Fresh between them so that request counts and indexes start again
 * from zero.
 */
#include <gtest/gtest.h>

#include "KrtaTestKit.h"
#include "engine/net/FakeHttpClient.h"

using namespace tavik;

namespace {
constexpr const char* kBase = "https://collector.test";
constexpr const char* kUrl = "https://collector.test/v1/dc_api";

class KrtaEvents : public KrtaTest {
  protected:
    // The fake client and its reply are in place before Make creates the analytics object, so
    // nothing can reach a real network.
    void SetUp() override {
        KrtaTest::SetUp();
        http = std::make_shared<engine::FakeHttpClient>();
        Fresh();
        engine::HttpClient::Set(http);
        Make(kBase);
    }
    // Forgets what was sent; the collector keeps answering 200.
    void Fresh() {
        http->Clear();
        engine::HttpResponse ok;
        ok.status = 200;
        ok.body = R"({"code":0})";
        http->Respond(kUrl, ok);
    }
    // Runs the clock on in 100 ms frames.
    void Run(int64_t ms) {
        // Time passes in whole frames, so a span that is no multiple of 100 is rounded up: 250
        // runs three frames.
        for (int64_t t = 0; t < ms; t += 100) Tick(100);
    }
    engine::Json Body(size_t i) const { return engine::Json::parse(http->requests().at(i).body); }
    engine::Json Events(size_t i = 0) const { return Body(i)["data"]["events"]; }
    // Runs just past the one-second quiet time and expects one request with one event. It counts
    // everything since the last Fresh, so an earlier batch would fail it.
    engine::Json Only() {
        Run(1200);
        EXPECT_EQ(http->requestCount(), 1u);
        auto events = Events();
        EXPECT_EQ(events.size(), 1u);
        return events.at(0);
    }
    std::shared_ptr<engine::FakeHttpClient> http;
};

TEST_F(KrtaEvents, ABurstGoesAsOneBatchASecondAfterItsLastEvent) {
    // The events fall at 0, 300 and 600 ms. At 1500 the last is 900 ms old and nothing is sent; at
    // 1700 it is 1100 ms old and the batch is out. Their times are those of the report, not of the
    // sending.
    int64_t start = now;
    krta->ReportEvent("a", nullptr);
    Run(300);
    krta->ReportEvent("b", nullptr);
    Run(300);
    krta->ReportEvent("c", nullptr);
    Run(900);
    EXPECT_EQ(http->requestCount(), 0u);
    Run(200);
    ASSERT_EQ(http->requestCount(), 1u);
    auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event_id"], "a");
    EXPECT_EQ(events[2]["event_id"], "c");
    EXPECT_EQ(events[0]["event_time"], start);
    EXPECT_EQ(events[2]["event_time"], start + 600);

    // A steady stream every 500 ms is held until it stops.
    for (int i = 0; i < 6; ++i) {
        krta->ReportEvent("s", nullptr);
        Run(500);
    }
    EXPECT_EQ(http->requestCount(), 1u);
    // The loop ended 500 ms after the sixth event, so this brings the silence to 1100 ms and
    // releases all six together.
    Run(600);
    ASSERT_EQ(http->requestCount(), 2u);
    EXPECT_EQ(Events(1).size(), 6u);
}

TEST_F(KrtaEvents, TheBodyKeepsItsKeyOrderAndNamesTheAccountOnlyWhenKnown) {
    krta->ReportEvent("a", nullptr);
    Run(1200);
    account = "open-7";
    krta->ReportEvent("b", nullptr);
    Run(1200);
    ASSERT_EQ(http->requestCount(), 2u);
    // Compares the raw text, since parsing first would hide how the body was actually written.
    EXPECT_EQ(http->requests()[0].body.rfind(
                  R"({"project_alias":"vandra_test","data":{"device_id":"dev-1","events":[)", 0),
              0u);
    EXPECT_FALSE(Body(0)["data"].contains("openid"));
    EXPECT_EQ(Body(1)["data"]["openid"], "open-7");
    std::vector<std::string> keys;
    auto record = Events(1)[0];
    for (const auto& [k, v] : record.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"event_id", "properties", "event_time"}));
}

TEST_F(KrtaEvents, UserSetRecordsCarryTheirSetTypeBesideTheName) {
    struct Case {
        std::string setType, expected;
    } cases[] = {{"user_setOnce", "user_setOnce"}, {"ONCE", "user_setonce"}, {"user_set", "user_set"}};
    // A type that already starts with "user_set" is kept as it is, capital included. Another one
    // is put in lower case behind that prefix, so ONCE becomes user_setonce.
    for (const auto& c : cases) {
        Fresh();
        krta->ReportUserInfo(c.setType, {{"nickname", "鹅"}});
        auto e = Only();
        EXPECT_EQ(e["event_id"], "sys.userset");
        EXPECT_EQ(e["event_type"], c.expected);
        EXPECT_EQ(e["properties"], engine::Json({{"nickname", "鹅"}}));
    }
    // "event_type" never stays among the properties of any event.
    Fresh();
    // For an ordinary event the key is dropped entirely: it neither stays in the properties nor
    // moves up to the record.
    krta->ReportEvent("x", {{"event_type", "t"}, {"k", 1}});
    auto e = Only();
    EXPECT_EQ(e["properties"], engine::Json({{"k", 1}}));
    EXPECT_FALSE(e.contains("event_type"));
}

TEST_F(KrtaEvents, SuperPropertiesAndExtraMergeInThatOrder) {
    // Each later layer overwrites the earlier one. The event's own "own" gives way to "super", and
    // an extra of the same name then replaces that with "extra".
    krta->SetSuperProperties({{"level", 3}, {"prop", "super"}});
    LevelPropUseEventParam p;
    p.prop = "own";
    p.progress = 40;
    krta->TrackLevelPropUse(p);
    auto e = Only();
    EXPECT_EQ(e["properties"], engine::Json({{"prop", "super"}, {"progress", 40}, {"level", 3}}));

    Fresh();
    p.extra = {{"prop", "extra"}};
    krta->TrackLevelPropUse(p);
    EXPECT_EQ(Only()["properties"]["prop"], "extra");

    Fresh();
    krta->TrackLogin(InnerLoginEventParam{});
    e = Only();
    EXPECT_EQ(e["event_id"], "sys.login");
    EXPECT_EQ(e["properties"], engine::Json({{"level", 3}, {"prop", "super"}}));

    // Ad events carry no super properties.
    Fresh();
    AdEventParam ad;
    ad.placement = "rewarded";
    krta->TrackAdStart(ad);
    e = Only();
    EXPECT_EQ(e["properties"], engine::Json({{"placement", "rewarded"}, {"action_type", "start"}}));
}

TEST_F(KrtaEvents, LevelAndAdPropertiesTakeTheirKindsAndNulls) {
    // The progress is left unset on purpose: it is sent as null rather than left out.
    LevelLoseEventParam lose;
    lose.useTime = 75;
    lose.reviveCount = 1;
    krta->TrackLevelLose(lose);
    EXPECT_EQ(Only()["properties"],
              engine::Json({{"use_time", 75}, {"revive_count", 1}, {"progress", nullptr}}));

    Fresh();
    AdEventParam ad;
    ad.placement = "interstitial";
    krta->TrackAdStart(ad);
    // The ad runs 2200 ms, which is reported as 3.0 seconds: the started second counts in full,
    // yet the value is a float. This wait also sends the start event, so after Fresh the end event
    // is alone.
    Run(2200);
    Fresh();
    krta->TrackAdEnd(ad);
    auto e = Only();
    EXPECT_EQ(e["properties"]["action_type"], "end");
    EXPECT_TRUE(e["properties"]["ad_duration"].is_number_float());
    EXPECT_DOUBLE_EQ(e["properties"]["ad_duration"].get<double>(), 3.0);

    Fresh();
    GuideEventParam g;
    g.id = 4;
    g.startOrEnd = true;
    krta->TrackGuideStart(g);
    EXPECT_EQ(Only()["properties"], engine::Json({{"id", 4}, {"guide_start", true}}));

    Fresh();
    LevelOperateEventParam op;
    // The operation becomes part of the event name, so "undo" is sent as level_undo.
    op.operate = "undo";
    krta->TrackLevelOperate(op);
    EXPECT_EQ(Only()["event_id"], "level_undo");

    Fresh();
    // This one call queues two events in one batch, which is why the body is read directly and not
    // through Only. The scene travels with the second.
    SdkInitEventParam init{true, "home"};
    krta->TrackSdkInit(init);
    Run(1200);
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event_id"], "sys.activate");
    EXPECT_EQ(events[1]["event_id"], "sdk_init");
    EXPECT_EQ(events[1]["properties"], engine::Json({{"scene", "home"}}));
}

TEST_F(KrtaEvents, SilentOperationsQueueNothing) {
    krta->TrackLoadStart();
    krta->TrackExitGame({{"a", 1}});
    krta->TrackAdShow(AdEventParam{});
    krta->TrackAdShowFail(AdErrorEventParam{});
    krta->TrackPurchaseEnd(PurchaseEventParam{});
    krta->SetSuperProperties({{"a", 1}});
    Run(2000);
    EXPECT_EQ(http->requestCount(), 0u);
    // No request alone could mean that events are still waiting, so the store is checked as well.
    EXPECT_TRUE(krta->store().events().empty());
}

}  // namespace
