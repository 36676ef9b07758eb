/*
 * Drives the ad manager through a complete set of fake surroundings: ad factories, screen, clock,
 * timers, account check and warnings. A test asks for an ad, plays the platform's part by calling
 * the unit's listener or firing a stored timer, and then compares two records, the answers given
 * to the caller and the steps sent to analytics. Nothing runs in the background, so the order of
 * events is exactly the order of calls in the test. The manager and the reports are global and are
 * reset around every test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "sdk/FakeAdObject.h"
#include "engine/core/Log.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/ReportUtil.h"

using namespace tavik;
using tavik::Kivora::AdManager;

namespace {

// Hears the ad steps analytics sends.
class AdSteps : public IReport {
  public:
    // Keeps a reference to the fixture's list, so the report must be dropped before the fixture is
    // destroyed; TearDown resets the reports for that reason.
    explicit AdSteps(std::vector<std::string>& out) : out_(out) {}
    void TrackAdStart(const AdEventParam& p) override { out_.push_back("start " + p.placement); }
    void TrackAdLoad(const AdEventParam&) override { out_.push_back("load"); }
    // Failures carry the code into the line, so a test can tell a platform code such as 9 from the
    // manager's own -104.
    void TrackAdLoadFail(const AdErrorEventParam& p) override {
        out_.push_back("load_fail " + std::to_string(p.errCode));
    }
    void TrackAdShow(const AdEventParam&) override { out_.push_back("show"); }
    void TrackAdShowFail(const AdErrorEventParam& p) override {
        out_.push_back("show_fail " + std::to_string(p.errCode));
    }
    void TrackAdCancel(const AdEventParam&) override { out_.push_back("cancel"); }
    void TrackAdEnd(const AdEventParam& p) override { out_.push_back("end " + p.scene); }

  private:
    std::vector<std::string>& out_;
};

class AdManagerTest : public ::testing::Test {
  public:
    void SetUp() override {
        engine::Log::SetConsole(false);
        // State left by an earlier test in the same process has to go before the new hooks and
        // reports are put in place.
        AdManager::Reset();
        ReportUtil::Reset();
        ReportUtil::env().started = [] { return true; };
        ReportUtil::Reports().push_back(std::make_shared<AdSteps>(steps));
        // A reference to the live environment, so the assignments below change the manager itself.
        auto& env = ads().env;
        // Notes the id the manager settled on, which may differ from the one the caller gave, and
        // hands back a unit over a fake platform ad.
        env.createInterstitial = [this](const InterstitialAdParam& p) {
            created.push_back(p.adUnitId);
            return std::make_shared<InterstitialAd>(Ad(p.adUnitId));
        };
        env.createRewarded = [this](const RewardedVideoAdParam& p) {
            created.push_back(p.adUnitId);
            return std::make_shared<RewardedVideoAd>(Ad(p.adUnitId));
        };
        env.createBanner = [this](const BannerAdParam& p) {
            created.push_back(p.adUnitId);
            return std::make_shared<BannerAd>(Ad(p.adUnitId), p.style);
        };
        // The banner positions in the tests follow from this size: a banner 162 high at the bottom
        // has its top at 2400 - 162 = 2238.
        env.screenSize = [] { return std::pair{1080, 2400}; };
        // Read at each call, so a test can switch the account over in the middle.
        env.isTestAccount = [this] { return testAccount; };
        env.now = [] { return int64_t{1000}; };
        // Time-outs are stored, not waited for. A test fires one by calling its second member, and
        // reads the delay in milliseconds from its first.
        env.after = [this](int ms, std::function<void()> fn) { timers.emplace_back(ms, std::move(fn)); };
        env.logWarn = [this](const std::string& t) { warnings.push_back(t); };
    }
    void TearDown() override {
        // The hooks capture this fixture, so they must not survive it.
        AdManager::Reset();
        ReportUtil::Reset();
    }
    static AdManager& ads() { return AdManager::Instance(); }
    std::shared_ptr<FakeAdObject> Ad(const std::string& id) {
        auto a = std::make_shared<FakeAdObject>();
        // An id used again replaces the earlier entry, so objects holds the newest ad for each id.
        objects[id] = a;
        return a;
    }
    // Sets the callbacks that both kinds of ad have in common. The success callback differs in its
    // parameters, so Interstitial and Rewarded each add their own.
    template <class P>
    void Track(P& p) {
        p.fail = [this](const ErrorInfo& e) {
            answers.push_back("fail " + std::to_string(e.errCode) + " " + e.errMsg);
        };
        p.complete = [this] { answers.push_back("complete"); };
        p.start = [this] { answers.push_back("started"); };
    }
    InterstitialAdShowParam Interstitial(const std::string& tag = "pos") {
        InterstitialAdShowParam p;
        p.positionTag = tag;
        Track(p);
        p.success = [this] { answers.push_back("success"); };
        return p;
    }
    RewardedAdShowParam Rewarded(const std::string& tag = "revive") {
        RewardedAdShowParam p;
        p.positionTag = tag;
        Track(p);
        p.success = [this](const RewardedAdResult& r) {
            answers.push_back("success " + std::to_string(r.count));
        };
        return p;
    }
    // Registers one unit of each kind. Shows that name no unit then go to these, which is how the
    // tests reach "is1" and "rv1" without giving an id.
    void InitBoth() {
        InterstitialAdInitParam i;
        i.adUnitId = "is1";
        ads().InitInterstitialAd(i);
        RewardedAdInitParam r;
        r.adUnitId = "rv1";
        ads().InitRewardedVideoAd(r);
    }

    std::vector<std::string> steps, answers, created, warnings;
    std::map<std::string, std::shared_ptr<FakeAdObject>> objects;
    // Filled only by the factories of AdAnswers; the base fixture leaves it empty.
    std::map<std::string, std::shared_ptr<VideoAd>> units;
    std::vector<std::pair<int, std::function<void()>>> timers;
    bool testAccount = false;
};

}  // namespace

class AdAnswers : public AdManagerTest {
  public:
    // The platform's side of each unit: its listener, as the proxy would call it on the main thread.
    void SetUp() override {
        // The base set-up installs its own factories, so the ones that also keep the unit must
        // replace them afterwards, and before InitBoth calls them.
        AdManagerTest::SetUp();
        auto& env = ads().env;
        env.createInterstitial = [this](const InterstitialAdParam& p) {
            auto u = std::make_shared<InterstitialAd>(Ad(p.adUnitId));
            units[p.adUnitId] = u;
            return u;
        };
        env.createRewarded = [this](const RewardedVideoAdParam& p) {
            auto u = std::make_shared<RewardedVideoAd>(Ad(p.adUnitId));
            units[p.adUnitId] = u;
            return u;
        };
        InitBoth();
    }
    // at() throws for a unit that was never created, so a failed init shows up here and not as a
    // null pointer.
    AdListener& Is() { return units.at("is1")->listener(); }
    AdListener& Rv() { return units.at("rv1")->listener(); }
};

// All the cases run on the same two units, one after another, so each must leave its unit idle or
// the next would be refused as busy.
TEST_F(AdAnswers, EveryOutcomeGivesOneAnswerThenComplete) {
    struct Case {
        const char* name;
        bool rewarded;
        // These functions capture nothing: the fixture comes in as a parameter, and ads() is
        // static.
        std::function<void(AdAnswers&)> platform;
        std::vector<std::string> answers;
        std::vector<std::string> steps;
    } cases[] = {
        {"interstitial closed",
         false,
         [](AdAnswers& t) {
             t.Is().OnLoadSuccess();
             t.Is().OnShowSuccess();
             t.Is().OnClose(false);
         },
         {"started", "success", "complete"},
         {"start interstitial", "load", "show", "end "}},
        {"load failed",
         false,
         [](AdAnswers& t) {
             // The platform's code 9 goes to analytics, while the caller gets the manager's own -1
             // and message.
             t.Is().OnLoadFail({9, "m"});
         },
         {"fail -1 广告加载失败", "complete"},
         {"start interstitial", "load_fail 9"}},
        {"load timed out",
         false,
         [](AdAnswers& t) {
             // The newest timer belongs to the show just made. The load success after it comes too
             // late and must add neither an answer nor a step.
             t.timers.back().second();
             t.Is().OnLoadSuccess();
         },
         {"fail -104 广告加载超时", "complete"},
         {"start interstitial", "load_fail -104"}},
        {"show failed",
         false,
         [](AdAnswers& t) {
             // "started" is given once the load succeeds, before it is known whether the show
             // works, so it can be followed by a failure.
             t.Is().OnLoadSuccess();
             t.Is().OnShowFail({4, "m"});
         },
         {"started", "fail -2 广告展示失败", "complete"},
         {"start interstitial", "load", "show_fail 4"}},
        {"rewarded with reward",
         true,
         [](AdAnswers& t) {
             // The true passed to OnClose means that the reward was earned, and it decides between
             // success and failure for a rewarded ad.
             t.Rv().OnLoadSuccess();
             t.Rv().OnShowSuccess();
             t.Rv().OnClose(true);
         },
         {"started", "success 1", "complete"},
         {"start rewarded", "load", "show", "end 游戏内"}},
        {"rewarded closed early",
         true,
         [](AdAnswers& t) {
             // Analytics gets "cancel" in place of "end". There is no "show" step because the
             // platform never reported one.
             t.Rv().OnLoadSuccess();
             t.Rv().OnClose(false);
         },
         {"started", "fail -3 中途退出", "complete"},
         {"start rewarded", "load", "cancel"}},
        {"rewarded interrupted while loading",
         true,
         [](AdAnswers& t) {
             // Both late events are played after the interruption, and neither may add a second
             // answer.
             ads().InterruptRewardedVideoAd(std::nullopt);
             t.Rv().OnLoadSuccess();
             t.timers.back().second();
         },
         {"fail -1 广告加载已中断", "complete"},
         {"start rewarded"}},
    };
    for (auto& c : cases) {
        // The lists gather over the whole test, so they are emptied for each case.
        answers.clear();
        steps.clear();
        if (c.rewarded)
            ads().ShowRewardedVideoAd(Rewarded());
        else
            ads().ShowInterstitialAd(Interstitial());
        c.platform(*this);
        EXPECT_EQ(answers, c.answers) << c.name;
        EXPECT_EQ(steps, c.steps) << c.name;
        // Status 0 means idle. Both units are checked, as neither kind may be left busy by the
        // other.
        EXPECT_EQ(ads().GetInterstitialAdStatus(std::nullopt), 0) << c.name;
        EXPECT_EQ(ads().GetRewardedVideoAdStatus(std::nullopt), 0) << c.name;
    }
}

TEST_F(AdAnswers, BusyUnregisteredMissingTagAndTestAccount) {
    ads().ShowInterstitialAd(Interstitial());
    // The status goes from 1 while loading to 2 once the load has succeeded.
    EXPECT_EQ(ads().GetInterstitialAdStatus("is1"), 1);
    ads().ShowInterstitialAd(Interstitial());
    // Only the second request is answered; the first is still waiting for its load.
    EXPECT_EQ(answers, (std::vector<std::string>{"fail -10 广告正在加载或播放中", "complete"}));
    Is().OnLoadSuccess();
    EXPECT_EQ(ads().GetInterstitialAdStatus("is1"), 2);

    answers.clear();
    auto p = Interstitial();
    p.adUnitId = "nope";
    ads().ShowInterstitialAd(p);
    EXPECT_EQ(answers,
              (std::vector<std::string>{"fail -1 当前广告位id未初始化, adUnitId= nope", "complete"}));

    auto noTag = Interstitial();
    noTag.positionTag.reset();
    // A missing tag is thrown at the caller and not sent through the fail callback, unlike an
    // unknown unit.
    EXPECT_THROW(ads().ShowInterstitialAd(noTag), ErrorInfo);
    auto noTagRv = Rewarded();
    noTagRv.positionTag.reset();
    // Catches by hand because the message is checked as well; ADD_FAILURE covers the case in which
    // nothing is thrown.
    try {
        ads().ShowRewardedVideoAd(noTagRv);
        ADD_FAILURE();
    } catch (const ErrorInfo& e) {
        EXPECT_EQ(e.errMsg, "positionTag参数不能为空");
    }

    // A test account succeeds at once, even while busy, but not on an unknown unit.
    answers.clear();
    // Leaves the rewarded unit loading, so the next call would be refused as busy for an ordinary
    // account.
    ads().ShowRewardedVideoAd(Rewarded());
    testAccount = true;
    steps.clear();
    ads().ShowRewardedVideoAd(Rewarded());
    EXPECT_EQ(answers, (std::vector<std::string>{"success 1", "complete"}));
    // The shortcut for test accounts sends nothing to analytics.
    EXPECT_TRUE(steps.empty());
    auto unknown = Rewarded();
    unknown.adUnitId = "nope";
    answers.clear();
    ads().ShowRewardedVideoAd(unknown);
    EXPECT_EQ(answers.front(), "fail -1 当前广告位id未初始化, adUnitId= nope");
}

TEST_F(AdAnswers, ALateLoadAfterTheTimeOutShowsNothingAndInterruptsOnlyWhileLoading) {
    auto p = Interstitial();
    p.timeout = 2000;
    ads().ShowInterstitialAd(p);
    // The caller's own timeout reaches the timer unchanged.
    ASSERT_EQ(timers.back().first, 2000);
    timers.back().second();
    Is().OnLoadSuccess();
    // The ad was loaded in the end, but it must not appear after the caller has been told of the
    // time-out.
    EXPECT_EQ(objects["is1"]->Count("showAd"), 0);
    EXPECT_EQ(answers, (std::vector<std::string>{"fail -104 广告加载超时", "complete"}));

    // The load answers first: the time-out that fires later does nothing.
    answers.clear();
    ads().ShowInterstitialAd(Interstitial());
    Is().OnLoadSuccess();
    timers.back().second();
    // No failure follows "started", so a time-out that fires after the load has no effect.
    EXPECT_EQ(answers, std::vector<std::string>{"started"});
    ads().InterruptInterstitialAd(std::nullopt);  // showing: refused with a warning
    EXPECT_EQ(warnings, std::vector<std::string>{"广告未加载或已开始展示，无法中断"});
    EXPECT_EQ(ads().GetInterstitialAdStatus(std::nullopt), 2);
}

TEST_F(AdAnswers, ARewardedCloseStartsTheNextLoad) {
    int loadsBefore = objects["rv1"]->Count("loadAd");
    EXPECT_EQ(loadsBefore, 1);  // loaded ahead at init
    ads().ShowRewardedVideoAd(Rewarded());
    Rv().OnLoadSuccess();
    Rv().OnClose(true);
    // One load at init, one for the show and one after the close make three, so the next ad is
    // already on its way.
    EXPECT_EQ(objects["rv1"]->Count("loadAd"), 3);
}

TEST_F(AdManagerTest, UnitsTakeTheFirstConfiguredIdButKeepTheCallersKey) {
    // Ids are configured for interstitials only; the rewarded unit shows what happens without any.
    ads().env.configuredIds = [](const std::string& kind) -> std::optional<std::vector<std::string>> {
        if (kind == "interstitialIds") return std::vector<std::string>{"cfg-is", "cfg-2"};
        return std::nullopt;
    };
    ads().InitInterstitialAd(std::nullopt);
    ads().InitRewardedVideoAd(std::nullopt);
    // The first of the two configured ids is used for the interstitial, and the rewarded unit
    // keeps the caller's empty id.
    EXPECT_EQ(created, (std::vector<std::string>{"cfg-is", ""}));
    EXPECT_EQ(ads().DefaultInterstitialId, "");
    EXPECT_EQ(ads().GetInterstitialAdStatus("cfg-is"), 0);
    answers.clear();
    ads().ShowInterstitialAd(Interstitial());
    // An unknown unit would have been answered with a failure at once, so the empty list shows
    // that the lookup by the caller's key worked.
    EXPECT_EQ(answers, std::vector<std::string>{});  // found under "" and loading
}

TEST_F(AdManagerTest, BannersSitAtTheBottomUntilAskedForTheTop) {
    ads().InitBannerAd(std::nullopt);
    auto b = ads().banner("");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Style->width, 1080);
    EXPECT_EQ(b->Style->left, 0);
    ads().ShowBannerAd(std::nullopt);
    EXPECT_EQ(b->Style->top(), 2238);
    BannerAdShowParam top;
    top.top = true;
    ads().ShowBannerAd(top);
    // Asking twice must not list the banner twice.
    ads().ShowBannerAd(top);
    EXPECT_EQ(ads().bannerTopList().size(), 1u);
    EXPECT_EQ(b->Style->top(), 0);
    b->listener().OnResize(1080, 170);  // a banner at the top stays there
    EXPECT_EQ(b->Style->top(), 0);
    // A show without the top flag takes the banner off the top list, so the next resize places it
    // at the bottom again.
    ads().ShowBannerAd(std::nullopt);
    EXPECT_TRUE(ads().bannerTopList().empty());
    b->listener().OnResize(1080, 170);
    // The new height of 170 moves the top to 2400 - 170 = 2230.
    EXPECT_EQ(b->Style->top(), 2230);
    // The new place must also reach the platform ad, as top and then left.
    EXPECT_EQ(objects[""]->calls.back(), "setStyle 2230 0");

    BannerAdShowParam other;
    other.adUnitId = "never";
    ads().ShowBannerAd(other);
    // Showing an id that was never initialised does not create a banner for it.
    EXPECT_FALSE(ads().banner("never"));
    BannerAdInitParam wide;
    wide.adUnitId = "wide";
    wide.widthRatio = 1e300;  // clamped, not undefined
    ads().InitBannerAd(wide);
    EXPECT_GT(ads().banner("wide")->Style->width, 0);
}
