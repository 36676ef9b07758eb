/*
 * Checks the Tavik facade on both sides of start-up. Before it, with the services installed but
 * StartSdk not called, requests answer through their own fail and complete, ad shows still reach
 * the ad manager, and analytics and archive writes leave no trace. After it, a recording sink
 * hears the analytics, and changes to the base record end up in a delayed save, which is read back
 * from the test server.
 */
#include <gtest/gtest.h>

#include "SdkServerFixture.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/ReportUtil.h"
#include "sdk/basics/BasicsProxy.h"
#include "sdk/facade/Tavik.h"
#include "sdk/services/SdkServices.h"

using namespace tavik;

namespace {

// Hears what analytics hands its sinks.
class Heard : public IReport {
  public:
    explicit Heard(std::vector<std::string>& out) : out_(out) {}
    void ReportEvent(const std::string& n, const PropertyMap&) override { out_.push_back("event " + n); }
    void TrackLevelQuit(const LevelQuitEventParam&) override { out_.push_back("quit"); }
    void SetSuperProperties(const PropertyMap& m) override { out_.push_back("super " + m.dump()); }
    void ReportUserInfo(const std::string& t, const PropertyMap&) override { out_.push_back("user " + t); }

  private:
    std::vector<std::string>& out_;
};

class TavikFacade : public SdkServerTest {
  protected:
    void SetUp() override {
        SdkServerTest::SetUp();
        ReportUtil::Reset();
        BasicsProxy::Reset();
        Kivora::AdManager::Reset();
        SdkServices::Reset();
    }
    void TearDown() override {
        SdkServices::Reset();
        ReportUtil::Reset();
        BasicsProxy::Reset();
        Kivora::AdManager::Reset();
        SdkServerTest::TearDown();
    }
    // The name is copied into the callbacks, so one list shows which request answered and that its
    // complete follows its own fail.
    template <class P>
    P Tracked(const std::string& name) {
        P p;
        p.fail = [this, name](const ErrorInfo& e) {
            calls.push_back(name + " fail " + std::to_string(e.errCode));
        };
        p.complete = [this, name] { calls.push_back(name + " complete"); };
        return p;
    }
    std::vector<std::string> calls;
};

TEST_F(TavikFacade, BeforeStartUpRequestsFailAtOnceAndTheRestIsDroppedOrKept) {
    SdkServices::Install();
    ReportUtil::Reports().push_back(std::make_shared<Heard>(calls));
    // Compared with the count at the end, so it does not matter what value it starts from.
    const int sentBefore = Tavik::sentCount();
    Tavik::GetLoginData(Tracked<GetLoginDataParam>("login"));
    Tavik::GetGameConfig(Tracked<GetGameConfigParam>("config"));
    Tavik::GetArchiveData(Tracked<GetArchiveDataParam>("archive"));
    Tavik::GetProvinceData(Tracked<GetProvinceDataParam>("province"));
    Tavik::GetProvinceRankData(Tracked<GetProvinceRankDataParam>("provinceRank"));
    Tavik::GetPersonRankData(Tracked<GetPersonRankDataParam>("rank"));
    Tavik::InnerRequest(Tracked<InnerRequestParam>("inner"));
    Tavik::VibrateShort(Tracked<VibrateShortParam>("vibrate"));
    Tavik::VibrateLong(Tracked<VibrateLongParam>("vibrateLong"));
    std::vector<std::string> expected;
    // No frame runs between the calls, so the strict order of pairs proves that each request
    // answers before it returns.
    for (const char* n : {"login", "config", "archive", "province", "provinceRank", "rank", "inner",
                          "vibrate", "vibrateLong"}) {
        expected.push_back(std::string(n) + " fail -1");
        expected.push_back(std::string(n) + " complete");
    }
    EXPECT_EQ(calls, expected);

    // Shows reach the ad manager, which has no unit yet; a default id set now is used.
    calls.clear();
    // No unit exists, but the message names is-default, which proves that a show without an id
    // takes the default.
    Tavik::SetDefaultInterstitialAdUnitId("is-default");
    InterstitialAdShowParam is;
    is.positionTag = "t";
    std::string msg;
    is.fail = [&](const ErrorInfo& e) { msg = e.errMsg; };
    is.complete = [this] { calls.push_back("is complete"); };
    Tavik::ShowInterstitialAd(is);
    EXPECT_EQ(msg, "当前广告位id未初始化, adUnitId= is-default");
    EXPECT_EQ(Tavik::GetInterstitialAdStatus(std::nullopt), 0);
    EXPECT_EQ(Tavik::GetRewardedVideoAdStatus("x"), 0);
    Tavik::InterruptRewardedVideoAd("x");
    // With neither a param nor a default id no unit comes about, and the message below ends in an
    // empty id.
    Tavik::InitRewardedVideoAd(std::nullopt);
    RewardedAdShowParam rv;
    rv.positionTag = "t";
    rv.fail = [&](const ErrorInfo& e) { msg = e.errMsg; };
    Tavik::ShowRewardedVideoAd(rv);
    EXPECT_EQ(msg, "当前广告位id未初始化, adUnitId= ");

    // Analytics and writes are dropped.
    Tavik::ReportEvent("e", nullptr);
    LevelQuitEventParam quit;
    Tavik::TrackLevelQuit(&quit);
    Tavik::SetSuperProperties({{"a", 1}});
    Tavik::SetArchiveData({{"k", 1}});
    // The sink would have added event, quit and super entries, so a list that holds just this one
    // proves the drop.
    EXPECT_EQ(calls, std::vector<std::string>{"is complete"});
    EXPECT_EQ(Tavik::sentCount(), sentBefore);

    std::string font;
    Tavik::GetFont([&](const std::string& f) { font = f; });
    EXPECT_FALSE(font.empty());
    EXPECT_NO_THROW(Tavik::GetFont(nullptr));
}

TEST_F(TavikFacade, AfterStartUpAnalyticsReachesTheSinksAndBaseChangesSaveOnceAfterFiveQuietSeconds) {
    auto clock = std::make_shared<engine::FixedClock>(1798545600000, 0);
    engine::WallClock::Set(clock);
    SdkServices::Install();
    auto s = Settings();
    StartSdk(s);
    ASSERT_TRUE(Tavik::IsStarted());
    ASSERT_TRUE(RunUntil([] { return BasicsProxy::initialized(); }));
    // Registered after the start, so the start-up's own events stay out of the list.
    ReportUtil::Reports().push_back(std::make_shared<Heard>(calls));
    Tavik::ReportEvent("e", {{"k", 1}});
    LevelQuitEventParam quit;
    Tavik::TrackLevelQuit(&quit);
    EXPECT_EQ(calls, (std::vector<std::string>{"event e", "quit"}));

    // The start-up's own save of the register and login sections goes first.
    ASSERT_TRUE(RunUntil([&] { return server->requestsTo("game/saveArchive").size() == 1; }));
    size_t savesBefore = 1;
    BasicsProxy::SetMaxLevel(9);
    for (int i = 0; i < 180; ++i) Frame(1.f / 60.f);  // 3 s
    // Three seconds in, this second change restarts the five seconds. At 7.5 s the first change is
    // old enough but the second is only 4.5 s old, so no save goes out; at 8.5 s it is 5.5 s old
    // and one save follows.
    BasicsProxy::AddPayData(6);
    for (int i = 0; i < 270; ++i) Frame(1.f / 60.f);  // 7.5 s
    EXPECT_EQ(server->requestsTo("game/saveArchive").size(), savesBefore);
    for (int i = 0; i < 60; ++i) Frame(1.f / 60.f);  // 8.5 s
    ASSERT_TRUE(RunUntil([&] { return server->requestsTo("game/saveArchive").size() == savesBefore + 1; }));
    std::string text = server->requestsTo("game/saveArchive").back().body;
    // Both keys in one body show that the two changes were joined into a single save.
    EXPECT_NE(text.find("base.max_level"), std::string::npos) << text;
    EXPECT_NE(text.find("base.pay_count"), std::string::npos) << text;
}

}  // namespace
