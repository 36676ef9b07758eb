/*
 * Checks what the uploader sends to a FakeGameServer and what it keeps, drops or repeats when the
 * server refuses, fails or is gone. A test sets its faults, reports events, then steps the SDK
 * clock until the server's record and requestInFlight() show that the exchange is over.
 * requestsTo() also counts requests that were refused, while analyticsBatches() and
 * analyticsEventIds() show only what was accepted. A second Make() on the same data folder plays
 * the part of a later run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "FakeGameServer.h"
#include "KrtaTestKit.h"

using namespace tavik;
using sdktest::FakeGameServer;
using Fault = FakeGameServer::Fault;

namespace {

class KrtaUpload : public KrtaTest {
  protected:
    void SetUp() override {
        KrtaTest::SetUp();
        server = std::make_unique<FakeGameServer>();
        server->SetAnalyticsKey(kAlias, kKey);
    }
    void TearDown() override {
        // The uploader is destroyed while its server still exists. The reset in the base class
        // then finds nothing left to do.
        krta.reset();
        server.reset();
        KrtaTest::TearDown();
    }
    std::vector<FakeGameServer::Request> Got() const {
        return server->requestsTo(FakeGameServer::kAnalyticsRoute);
    }
    size_t Received() const { return Got().size(); }
    // The next request to the collector meets this fault.
    void Inject(FakeGameServer::FaultRule rule) {
        // One use per rule, so several calls in a row fault successive requests in the order they
        // were injected.
        rule.times = 1;
        server->AddFault(FakeGameServer::kAnalyticsRoute, rule);
    }
    static bool SignedWithTheKey(const FakeGameServer::Request& r) {
        return r.header("X-Sign") == FakeGameServer::AnalyticsSign(r.header("X-Project-Alias").value_or(""),
                                                                   r.header("X-Timestamp").value_or(""),
                                                                   r.header("X-Nonce").value_or(""), kKey);
    }
    // Queues one event and runs until the collector has seen the given number of requests.
    bool SendAndWait(const std::string& name, size_t requests) {
        krta->ReportEvent(name, nullptr);
        // The count is the total since the server was made, so a second call in one test passes 2.
        // Waiting for requestInFlight() as well matters because the server can record a request
        // before the uploader has handled the reply.
        return Until([&] { return Received() >= requests && !krta->requestInFlight(); });
    }
    std::unique_ptr<FakeGameServer> server;
};

TEST_F(KrtaUpload, TheCollectorFindsTheSignatureTheClockAndTheNonceItExpects) {
    Make(server->url());
    krta->SetSuperProperties({{"level", 2}});
    krta->ReportEvent("first", {{"k", "v"}});
    int64_t sealedAt = 0;
    ASSERT_TRUE(Until([&] {
        // Notes the SDK time of the first step at which the batch is in the store. X-Timestamp
        // must equal it although the clock may have moved on by the time the wait ends.
        if (!sealedAt && krta->store().batchCount() == 1) sealedAt = now;
        return Received() == 1 && !krta->requestInFlight();
    }));
    auto r = Got().at(0);
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(SignedWithTheKey(r));
    EXPECT_EQ(r.header("X-Timestamp"), std::to_string(sealedAt));
    EXPECT_TRUE(std::regex_match(r.header("X-Nonce").value_or(""),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(r.header("X-Project-Alias"), kAlias);
    auto body = engine::Json::parse(r.body);
    std::vector<std::string> keys, dataKeys;
    for (const auto& [k, v] : body.items()) keys.push_back(k);
    for (const auto& [k, v] : body["data"].items()) dataKeys.push_back(k);
    // The vectors compare order too: project_alias before data is not alphabetical, so this needs
    // a Json type that keeps keys as they were written.
    EXPECT_EQ(keys, (std::vector<std::string>{"project_alias", "data"}));
    EXPECT_EQ(dataKeys, (std::vector<std::string>{"device_id", "events"}));
    // The event's own property and the super property end up in one object.
    EXPECT_EQ(body["data"]["events"][0]["properties"], engine::Json({{"k", "v"}, {"level", 2}}));
    // The key takes part in the signature but must not travel in the body.
    EXPECT_EQ(r.body.find(kKey), std::string::npos);
    EXPECT_EQ(krta->store().batchCount(), 0u);
}

TEST_F(KrtaUpload, AWrongKeyIsRefusedByTheCollectorAndDropped) {
    auto s = Settings(server->url());
    s.appKey = "not-the-key";
    engine::LogCapture log;
    krta = std::make_unique<KRTA>(s, Id());
    ASSERT_TRUE(SendAndWait("e", 1));
    EXPECT_EQ(Got()[0].status, 403);
    // The request arrived and was counted, yet no batch was accepted.
    EXPECT_TRUE(server->analyticsBatches().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "analytics batch dropped: the collector refused it with status 403"));
}

TEST_F(KrtaUpload, BatchesOutliveAServerThatIsDownAndGoOnceOldestFirst) {
    std::string downUrl;
    {
        // This server lives only long enough to give a URL; after the block it no longer answers
        // there.
        FakeGameServer gone;
        downUrl = gone.url();
    }
    Make(downUrl);
    engine::LogCapture log;
    krta->ReportEvent("a", nullptr);
    // The retry delay is 0 until an upload fails, so reaching the first retry value proves that
    // one attempt has been made and lost.
    ASSERT_TRUE(Until([&] { return krta->retryDelayMs() == KRTA::kFirstRetryMs; }));
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [](const auto& l) {
        return l.level == engine::LogLevel::Warning && l.text.rfind("analytics upload failed (", 0) == 0 &&
               l.text.find("the batch is kept and sent again in 5 s") != std::string::npos;
    }));
    krta->ReportEvent("b", nullptr);
    // Event b gets a batch of its own; the failed batch with a stays as it was sealed.
    ASSERT_TRUE(Until([&] { return krta->store().batchCount() == 2; }));
    krta->ReportEvent("c", nullptr);  // the run ends inside the debounce
    EXPECT_EQ(krta->store().events().size(), 1u);
    krta.reset();

    Make(server->url());
    // Two sealed batches plus the event c that was still loose when the first run ended: 2 + 1 =
    // 3.
    EXPECT_EQ(krta->store().batchCount(), 3u);
    ASSERT_TRUE(Until([&] { return server->analyticsBatches().size() == 3 && !krta->requestInFlight(); }));
    // 200 steps of 50 ms are 10 s of SDK time, longer than the first retry delay of 5 s, so a
    // needless resend would show in the counts.
    for (int i = 0; i < 200; ++i) Tick(50);
    EXPECT_EQ(server->analyticsEventIds(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Received(), 3u);
    krta.reset();

    // Nothing acknowledged goes again in a later run.
    Make(server->url());
    for (int i = 0; i < 100; ++i) Tick(50);
    EXPECT_EQ(Received(), 3u);
}

TEST_F(KrtaUpload, FailuresAreRetriedWithTheSameBodyAndFreshNoncesThenDeliveredOnce) {
    // The short timeout makes the uploader give up on the delayed reply, so that fault counts as a
    // failure like the other three.
    Make(server->url(), 0.3);
    Inject({Fault::Status500});
    Inject({Fault::Drop});
    Inject({Fault::Delay, 800});
    Inject({Fault::Status, 0, 1, 429});
    krta->ReportEvent("only", nullptr);
    std::vector<int64_t> delays;
    ASSERT_TRUE(Until(
        [&] {
            // Only a change is recorded, so a long wait adds one entry. The waits add up to 5 + 10
            // + 20 + 40 = 75 s, or 750 steps of 100 ms; with the default 20 ms they would need
            // 3750, more than Until() allows.
            if (delays.empty() || delays.back() != krta->retryDelayMs())
                delays.push_back(krta->retryDelayMs());
            return server->analyticsBatches().size() == 1;
        },
        100));
    ASSERT_TRUE(Until([&] { return !krta->requestInFlight(); }));
    auto got = Got();
    ASSERT_EQ(got.size(), 5u);
    std::set<std::string> nonces;
    for (const auto& r : got) {
        EXPECT_EQ(r.body, got[0].body);
        EXPECT_TRUE(SignedWithTheKey(r));
        nonces.insert(r.header("X-Nonce").value_or(""));
    }
    // Five different values for five requests mean that no attempt reused a nonce, even though the
    // body stayed the same.
    EXPECT_EQ(nonces.size(), 5u);
    // The delivering reply can land in the same step as the server's store, resetting the delay early.
    if (delays.size() > 1 && delays.back() == 0) delays.pop_back();
    // No delay before the first failure, then 5 s, doubled after each further one.
    EXPECT_EQ(delays, (std::vector<int64_t>{0, 5000, 10000, 20000, 40000}));
    for (int i = 0; i < 300; ++i) Tick(50);
    EXPECT_EQ(server->analyticsEventIds(), std::vector<std::string>{"only"});
    EXPECT_EQ(krta->retryDelayMs(), 0);
}

TEST_F(KrtaUpload, ARefusedBatchIsDroppedWithALineAndTheNextStillGoes) {
    Make(server->url());
    engine::LogCapture log;
    // Status 400 drops the batch at once, unlike the 429 and 500 of the test above, which lead to
    // a retry.
    Inject({Fault::Status, 0, 1, 400});
    ASSERT_TRUE(SendAndWait("refused", 1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "analytics batch dropped: the collector refused it with status 400"));
    EXPECT_EQ(krta->store().batchCount(), 0u);
    ASSERT_TRUE(SendAndWait("next", 2));
    EXPECT_EQ(server->analyticsEventIds(), std::vector<std::string>{"next"});
}

TEST_F(KrtaUpload, AfterStopSendingTheUploadOnItsWayLandsAndNothingNewGoes) {
    Make(server->url());
    // Holding the request makes sure that it is still under way when StopSending() is called.
    Inject({Fault::Hold});
    krta->ReportEvent("on its way", nullptr);
    ASSERT_TRUE(Until([&] { return server->heldCount() == 1; }));
    krta->StopSending();
    krta->ReportEvent("left for the next run", nullptr);
    for (int i = 0; i < 100; ++i) Tick(50);  // past the debounce
    server->ReleaseHeld();
    ASSERT_TRUE(Until([&] { return !krta->requestInFlight(); }));
    for (int i = 0; i < 200; ++i) Tick(50);  // past the first retry
    EXPECT_EQ(Received(), 1u);
    EXPECT_EQ(server->analyticsEventIds(), std::vector<std::string>{"on its way"});
    EXPECT_EQ(krta->store().batchCount(), 0u);
    // The acknowledged batch is gone from the store, while the later event was taken in but not
    // sealed into a batch. The next run sends it.
    EXPECT_EQ(krta->store().events().size(), 1u);
    krta.reset();

    Make(server->url());
    // The server kept its record from the first run, so 2 means one more batch than before.
    ASSERT_TRUE(Until([&] { return server->analyticsBatches().size() == 2 && !krta->requestInFlight(); }));
    EXPECT_EQ(server->analyticsEventIds(), (std::vector<std::string>{"on its way", "left for the next run"}));
}

}  // namespace
