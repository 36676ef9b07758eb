/*
 * Drives the video and banner ad units against a recording fake ad object, with the test playing
 * the platform's part through the unit's listener. Requests go in through the unit, answers are
 * fired by hand, and the results are compared either as an ordered log of callbacks or as the
 * fake's list of calls. The order of entries is therefore part of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "sdk/FakeAdObject.h"
#include "sdk/ads/BannerAd.h"
#include "sdk/ads/VideoAd.h"

using namespace tavik;

namespace {

TEST(VideoAdUnit, OneLoadAnswerSettlesEveryLoadBeforeIt) {
    auto ad = std::make_shared<FakeAdObject>();
    RewardedVideoAd unit(ad);
    std::vector<std::string> log;
    unit.OnError([&](const ErrorInfo& e) { log.push_back("error " + std::to_string(e.errCode)); });
    unit.Load([&] { log.push_back("ok1"); }, [&](const ErrorInfo&) { log.push_back("fail1"); });
    unit.Load([&] { log.push_back("ok2"); }, [&](const ErrorInfo&) { log.push_back("fail2"); });
    EXPECT_EQ(ad->Count("loadAd"), 2);
    // One success answers both pending loads in request order and leaves none pending, so the
    // failure after it reaches only the OnError listener.
    unit.listener().OnLoadSuccess();
    unit.listener().OnLoadFail({5, "late"});
    EXPECT_EQ(log, (std::vector<std::string>{"ok1", "ok2", "error 5"}));

    // A load without a fail callback reaches the error listeners only.
    log.clear();
    unit.Load(nullptr, nullptr);
    unit.listener().OnLoadFail({7, "x"});
    EXPECT_EQ(log, std::vector<std::string>{"error 7"});
}

TEST(VideoAdUnit, ShowFailureReachesErrorListenersFirstAndAReplacedShowIsAnswered) {
    auto ad = std::make_shared<FakeAdObject>();
    InterstitialAd unit(ad);
    std::vector<std::string> log;
    unit.OnError([&](const ErrorInfo& e) { log.push_back("error " + e.errMsg); });
    unit.Show([&] { log.push_back("shown1"); },
              [&](const ErrorInfo& e) { log.push_back("fail1 " + std::to_string(e.errCode)); });
    // The first show is still pending here, so it is failed at once with code -1. That goes to its
    // own fail callback and not to the error listeners, hence no "error" line before the
    // platform's failure.
    unit.Show([&] { log.push_back("shown2"); },
              [&](const ErrorInfo& e) { log.push_back("fail2 " + e.errMsg); });
    unit.listener().OnShowFail({3, "platformCode=1, platformMessage=m"});
    EXPECT_EQ(log, (std::vector<std::string>{"fail1 -1", "error platformCode=1, platformMessage=m",
                                             "fail2 platformCode=1, platformMessage=m"}));
    EXPECT_FALSE(unit.showPending());
    unit.listener().OnShowSuccess();  // nothing pending: nothing called
    EXPECT_EQ(log.size(), 3u);
}

TEST(BannerAdUnit, ShowsOnTheLoadThatFollowsAShowAndMovesWithItsStyle) {
    auto ad = std::make_shared<FakeAdObject>();
    auto style = std::make_shared<AdStyle>();
    style->set_top(5);  // unbound: no call
    style->left = 10;
    BannerAd banner(ad, style);
    std::vector<int> sizes;
    // Packs both sides into one number: 300 by 50 gives 300 * 1000 + 50 = 300050.
    banner.OnResize([&](const AdSize& s) { sizes.push_back(s.width * 1000 + s.height); });
    banner.Show();
    banner.listener().OnLoadSuccess();
    banner.listener().OnLoadSuccess();
    EXPECT_EQ(ad->calls, (std::vector<std::string>{"loadAd", "showAd"}));
    // The style is bound by now, so the setter sends the new top together with the left of 10 that
    // was written before the binding.
    banner.Style->set_top(40);
    EXPECT_EQ(ad->calls.back(), "setStyle 40 10");
    banner.listener().OnResize(300, 50);
    EXPECT_EQ(sizes, std::vector<int>{300050});
    banner.Hide();
    EXPECT_EQ(ad->calls.back(), "hideAd");
    EXPECT_FALSE(banner.showFlag());
}

}  // namespace
