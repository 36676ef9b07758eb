/*
 * Shows ads through the Tavik facade against engine::DesktopMakerServices and compares the exact
 * list of callbacks, and for rewarded videos also the reports that reach the test server. A run
 * calls Start with an ad mode, puts the shared callbacks on a param with Track, shows the ad and
 * pumps frames until Answered sees the closing entry. The callbacks append to one list, which has
 * to be cleared before the next request. SDK state is static, so it is reset on both sides of a
 * run.
 */
#include <gtest/gtest.h>

#include "SdkServerFixture.h"
#include "engine/host/DesktopMakerServices.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/ReportUtil.h"
#include "sdk/basics/BasicsProxy.h"
#include "sdk/facade/Tavik.h"
#include "sdk/services/SdkServices.h"
#include "sdk/state/ServerData.h"

using namespace tavik;

namespace {

// Ads answered by the desktop stand-in of the maker's SDK, through the Java bridge and the listener
// proxies, after its delay.
class DesktopAds : public SdkServerTest {
  protected:
    void SetUp() override {
        SdkServerTest::SetUp();
        ReportUtil::Reset();
        BasicsProxy::Reset();
        Kivora::AdManager::Reset();
        SdkServices::Reset();
    }
    void TearDown() override {
        services.reset();
        SdkServices::Reset();
        ReportUtil::Reset();
        Kivora::AdManager::Reset();
        BasicsProxy::Reset();
        SdkServerTest::TearDown();
    }
    void Start(const std::string& mode, double delay = 0.2) {
        engine::DesktopMakerServicesSettings s;
        s.adMode = mode;
        s.adDelaySeconds = delay;
        SdkServices::Install();
        StartSdk();
        services = std::make_unique<engine::DesktopMakerServices>(s);
        RewardedAdInitParam rv;
        rv.adUnitId = "rv";
        Tavik::InitRewardedVideoAd(rv);
        InterstitialAdInitParam is;
        is.adUnitId = "is";
        Tavik::InitInterstitialAd(is);
    }
    // Fills only what both show params share. The success callbacks differ in signature, so a test
    // that wants one sets it itself.
    template <class P>
    void Track(P& p) {
        p.positionTag = "revive";
        p.fail = [this](const ErrorInfo& e) { answers.push_back("fail " + std::to_string(e.errCode)); };
        p.complete = [this] { answers.push_back("complete"); };
    }
    // Looks only at the last entry, so an old complete left in the list would end the wait at
    // once. False means that the 5.0 limit passed first.
    bool Answered() {
        return RunUntil([&] { return !answers.empty() && answers.back() == "complete"; }, 5.0);
    }
    std::unique_ptr<engine::DesktopMakerServices> services;
    std::vector<std::string> answers;
};

TEST_F(DesktopAds, EachStandInModeGivesItsOneAnswer) {
    struct Case {
        const char* mode;
        std::vector<std::string> rewarded;
        std::vector<std::string> interstitial;
    } cases[] = {
        {"reward", {"success 1", "complete"}, {"success", "complete"}},
        {"close", {"fail -3", "complete"}, {"success", "complete"}},
        {"load-fail", {"fail -1", "complete"}, {"fail -1", "complete"}},
        {"show-fail", {"fail -2", "complete"}, {"fail -2", "complete"}},
        {"no-fill", {"fail -1", "complete"}, {"fail -1", "complete"}},
        {"silent", {"fail -104", "complete"}, {"fail -104", "complete"}},
    };
    for (const auto& c : cases) {
        // gtest has already run SetUp for the first case, so each round closes the previous
        // fixture state before opening its own; the last round is closed by gtest.
        TearDown();
        SetUp();
        answers.clear();
        // The default delay of 0.2 s stays below the time-out of 600 ms used here, so only the
        // silent mode ends in -104.
        Start(c.mode);
        RewardedAdShowParam rv;
        Track(rv);
        rv.adUnitId = "rv";
        rv.timeout = 600;
        rv.success = [this](const RewardedAdResult& r) {
            answers.push_back("success " + std::to_string(r.count));
        };
        Tavik::ShowRewardedVideoAd(rv);
        ASSERT_TRUE(Answered()) << c.mode;
        // Nothing more arrives later.
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_EQ(answers, c.rewarded) << c.mode;

        answers.clear();
        InterstitialAdShowParam is;
        Track(is);
        is.adUnitId = "is";
        is.timeout = 600;
        is.success = [this] { answers.push_back("success"); };
        Tavik::ShowInterstitialAd(is);
        ASSERT_TRUE(Answered()) << c.mode;
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_EQ(answers, c.interstitial) << c.mode;
    }
}

TEST_F(DesktopAds, ALoadSlowerThanTheTimeOutAnswersOnceWithTheTimeOut) {
    // The answer is due at 600 ms and the request gives up at 200 ms, so the time-out wins even
    // though the mode would grant a reward.
    Start("reward", 0.6);
    RewardedAdShowParam rv;
    Track(rv);
    rv.adUnitId = "rv";
    rv.timeout = 200;
    rv.success = [this](const RewardedAdResult&) { answers.push_back("success"); };
    Tavik::ShowRewardedVideoAd(rv);
    ASSERT_TRUE(Answered());
    for (int i = 0; i < 120; ++i) Frame();  // the load answers meanwhile
    EXPECT_EQ(answers, (std::vector<std::string>{"fail -104", "complete"}));
    EXPECT_EQ(Tavik::GetRewardedVideoAdStatus("rv"), 0);
}

// The game server hears of each rewarded video: the view report when it ends or is cancelled, and the
// video report after a watched one.
TEST_F(DesktopAds, AWatchedOrClosedVideoReachesTheGameServer) {
    const struct Case {
        const char* mode;
        std::vector<int> videoTypes;
    } cases[] = {{"reward", {1, 3}}, {"close", {1}}, {"load-fail", {}}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        answers.clear();
        Start(c.mode);
        // The uid check below reads loginData, so the login has to be there before the video is
        // shown.
        ASSERT_TRUE(RunUntil([] { return ServerData::loginData.has_value(); })) << c.mode;
        RewardedAdShowParam rv;
        Track(rv);
        rv.adUnitId = "rv";
        rv.timeout = 600;
        Tavik::ShowRewardedVideoAd(rv);
        ASSERT_TRUE(Answered()) << c.mode;
        // The result is not checked because the list comparison below reports a shortfall. With no
        // report expected, as for load-fail, the condition holds at once and Settle alone gives a
        // stray request time to arrive.
        RunUntil([&] { return server->requestsTo("game/video").size() >= c.videoTypes.size(); });
        Settle();
        std::vector<int> got;
        for (const auto& r : server->requestsTo("game/video")) {
            const auto body = r.json();
            // A body without video_type is listed as 0 and so fails the comparison instead of
            // throwing.
            got.push_back(body.value("video_type", 0));
            if (got.back() == 1) {
                EXPECT_EQ(body["uid"], ServerData::loginData->userId) << c.mode;
                EXPECT_EQ(body["os"], 2) << c.mode;  // the desktop stand-in is no iOS device
            }
        }
        EXPECT_EQ(got, c.videoTypes) << c.mode;
    }
}

}  // namespace
