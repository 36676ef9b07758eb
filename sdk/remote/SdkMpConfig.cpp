/*
 * Reads the remote section into KRConfig and uses it after level events to decide on an automatic
 * interstitial and a rating prompt. The ad, interstitial and review parts are checked for shape as
 * they are read, and a mismatch throws ErrorInfo through Bad. A level event goes to analytics
 * first; then _checkIS picks a strategy, counts the event and compares the count with a threshold,
 * and a passed level goes on to _checkReview. The chosen strategy and cached thresholds live in
 * the instance, while counts and times live in LocalData, AppData and BasicsProxy.
 */
#include "sdk/remote/SdkMpConfig.h"

#include "sdk/ads/AdManager.h"
#include "sdk/analytics/ReportUtil.h"
#include "sdk/basics/BasicsProxy.h"
#include "sdk/bridge/GF.h"
#include "sdk/core/Logger.h"
#include "sdk/core/TimeUtil.h"
#include "sdk/manager/SdkManager.h"
#include "sdk/state/AppData.h"
#include "sdk/state/LocalData.h"
#include "sdk/state/SdkConfig.h"
#include "sdk/state/ServerData.h"
#include "sdk/state/TestData.h"

namespace tavik {
namespace {

// Marks a cached threshold as stale, so the next Threshold call walks the rules again. It must
// differ from -1, which a rule uses to reset the count without an ad.
constexpr int32_t kRethink = -2;

[[noreturn]] void Bad(const std::string& what) { throw ErrorInfo(-1, "krmp: " + what); }

// A JSON null counts as a missing key, so callers handle both alike. The returned pointer leads
// into o and lives no longer than o does.
const engine::Json* Find(const engine::Json& o, const char* key) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(key);
    return it == o.end() || it->is_null() ? nullptr : &*it;
}

// A missing or null key gives 0, but a present value of another type throws: "3" in quotes is
// refused, 3 is taken.
int32_t Int(const engine::Json& o, const char* key, const char* where) {
    const engine::Json* v = Find(o, key);
    if (!v) return 0;
    if (!v->is_number_integer()) Bad(std::string(where) + "." + key + " is not a whole number");
    return v->get<int32_t>();
}

bool Bool(const engine::Json& o, const char* key, const char* where) {
    const engine::Json* v = Find(o, key);
    if (!v) return false;
    if (!v->is_boolean()) Bad(std::string(where) + "." + key + " is not true or false");
    return v->get<bool>();
}

std::vector<std::string> Texts(const engine::Json& a, const std::string& where) {
    if (!a.is_array()) Bad(where + " is not a list");
    std::vector<std::string> out;
    for (const auto& e : a) {
        if (!e.is_string()) Bad(where + " holds a value that is not text");
        out.push_back(e.get<std::string>());
    }
    return out;
}

std::map<std::string, int32_t> IntMap(const engine::Json* o, const char* where) {
    std::map<std::string, int32_t> out;
    if (!o) return out;
    if (!o->is_object()) Bad(std::string(where) + " is not an object");
    for (const auto& [k, v] : o->items()) {
        if (!v.is_number_integer()) Bad(std::string(where) + "." + k + " is not a whole number");
        out[k] = v.get<int32_t>();
    }
    return out;
}

// Null while SdkManager holds no event param. The pointer leads into SdkManager's own optional, so
// look it up again for each use and do not store it.
SdkEventParam* Hooks() {
    auto& p = SdkManager::Instance().sdkEventParam;
    return p ? &*p : nullptr;
}

// State 0 is sent before the ad is requested, 1 when it starts and 2 when it completes.
void Interstitial(int state) {
    if (auto* h = Hooks(); h && h->sdkInterstitial) h->sdkInterstitial(state);
}

}  // namespace

SdkMpConfig& SdkMpConfig::Instance() {
    static SdkMpConfig instance;
    return instance;
}

// Assigns a fresh object in place: the strategy and cached thresholds are dropped, while
// references obtained from Instance stay valid.
void SdkMpConfig::Reset() { Instance() = SdkMpConfig(); }

void SdkMpConfig::TrackLevelStart(LevelStartEventParam* p) {
    ReportUtil::TrackLevelStart(p);
    // Must come before _checkIS, whose levelRV rules compare against this count; a new level
    // begins with no rewarded ads.
    AppData::LevelRvAd = 0;
    _checkIS("level_start");
}

void SdkMpConfig::TrackLevelLose(LevelLoseEventParam* p) {
    ReportUtil::TrackLevelLose(p);
    _checkIS("level_lose");
}

void SdkMpConfig::TrackLevelPass(LevelPassEventParam* p) {
    ReportUtil::TrackLevelPass(p);
    // Counted before _checkReview, so today's passes already include this one when they are
    // compared with review.day.
    LocalData::AddTodayNum("level_pass", 1);
    _checkIS("level_pass");
    _checkReview();
}

void SdkMpConfig::_dealMPConfig(const std::optional<engine::Json>& data) {
    // Absent and null data both act as an empty object, so the steps below still run. The pointers
    // from Find lead into this local copy, which lasts until the method ends.
    const engine::Json section = data && data->is_object() ? *data : engine::Json::object();
    if (data && !data->is_object() && !data->is_null()) Bad("the section is not an object");
    // Once the flag is true, a later section does not clear it here.
    if (!TestData::TavikTest) TestData::TavikTest = CheckIsDmpTest(section);
    if (const auto* appId = Find(section, "appId")) {
        if (!appId->is_string()) Bad("appId is not text");
        CheckAppId(appId->get<std::string>());
    }
    // Starts from an empty config, so ids dropped from the remote section do not linger. _dealAd
    // also needs the optional to hold a value, since it writes through it.
    KRConfig::ad = AdConfig{};
    if (const auto* ad = Find(section, "ad")) _dealAd(*ad);
    _dealInterstitial(Find(section, "interstitial"));
    _dealReview(Find(section, "review"));
    if (const auto* forceVer = Find(section, "forceVer"))
        _checkAppUpdate(Texts(*forceVer, "forceVer"), Find(section, "store"));
}

// A missing or malformed list gives false and does not throw. Entries are compared as text, so the
// number 12345 becomes "12345" and matches that userId; an empty openId is never compared.
bool SdkMpConfig::CheckIsDmpTest(const engine::Json& jo) const {
    const auto* list = Find(jo, "dmpTest");
    if (!list || !list->is_array() || list->empty()) return false;
    const auto& login = ServerData::loginData;
    if (!login) return false;
    for (const auto& e : *list) {
        std::string id = e.is_string() ? e.get<std::string>() : e.dump();
        if ((!login->openId.empty() && id == login->openId) || id == login->userId) return true;
    }
    return false;
}

// A mismatch is only logged; loading goes on. Nothing is compared when either id is empty or there
// is no bridge.
void SdkMpConfig::CheckAppId(const std::string& appId) const {
    if (appId.empty() || !GF::bridge) return;
    auto account = GF::bridge->GetAccountInfoSync();
    std::string platform = account.miniProgram ? account.miniProgram->appId : std::string();
    if (platform.empty() || platform == appId) return;
    Logger::Error("GID与AppId不对应，当前GID=" + SdkConfig::Gid + "，对应的AppId=" + appId +
                  "，但当前的AppId=" + platform);
}

void SdkMpConfig::_dealAd(const engine::Json& ad) {
    if (!ad.is_object()) Bad("ad is not an object");
    if (const auto* l = Find(ad, "bannerIds")) KRConfig::ad->bannerIds = Texts(*l, "ad.bannerIds");
    if (const auto* l = Find(ad, "interstitialIds"))
        KRConfig::ad->interstitialIds = Texts(*l, "ad.interstitialIds");
    if (const auto* l = Find(ad, "rewardedVideoIds"))
        KRConfig::ad->rewardedVideoIds = Texts(*l, "ad.rewardedVideoIds");
}

void SdkMpConfig::_dealInterstitial(const engine::Json* interstitial) {
    if (!interstitial) return;
    if (!interstitial->is_object()) Bad("interstitial is not an object");
    if (!Bool(*interstitial, "open", "interstitial")) return;
    const auto* condition = Find(*interstitial, "condition");
    if (!condition) return;
    if (!condition->is_array()) Bad("interstitial.condition is not a list");
    if (condition->empty()) return;
    // Built aside and moved in at the end, so a strategy that throws halfway leaves the stored
    // config untouched.
    InterstitialAdConfig cfg;
    cfg.open = true;
    for (const auto& c : *condition) {
        if (!c.is_object()) Bad("a strategy is not an object");
        InterstitialAdStrategy s;
        s.day = Int(c, "day", "strategy");
        s.level = Int(c, "level", "strategy");
        s.interval = Int(c, "interval", "strategy");
        s.max = Int(c, "max", "strategy");
        const auto* events = Find(c, "events");
        if (!events || !events->is_object()) Bad("a strategy has no events object");
        for (const auto& [name, rules] : events->items()) {
            if (!rules.is_array()) Bad("events." + name + " is not a list");
            for (const auto& r : rules) {
                if (!r.is_object()) Bad("a rule of events." + name + " is not an object");
                // Checked here because Threshold reads these keys later without a type check of
                // its own. All three may be absent.
                for (const char* k : {"levelRV", "dayRV", "num"})
                    if (Find(r, k) && !Find(r, k)->is_number_integer())
                        Bad("events." + name + "." + k + " is not a whole number");
                s.events[name].push_back(r);
            }
        }
        cfg.strategy.push_back(std::move(s));
    }
    KRConfig::interstitial = std::move(cfg);
}

void SdkMpConfig::_dealReview(const engine::Json* review) {
    if (!review) return;
    if (!review->is_object()) Bad("review is not an object");
    ReviewConfig r;
    r.open = Bool(*review, "open", "review");
    // A missing max becomes 0, which stops _checkReview for any review type of 0 or more; -1 lifts
    // the limit.
    r.max = Int(*review, "max", "review");
    r.start = IntMap(Find(*review, "start"), "review.start");
    r.day = IntMap(Find(*review, "day"), "review.day");
    KRConfig::review = std::move(r);
}

// Versions match by exact text, against the game version or the one the platform reports: "1.0"
// does not match "1.0.0". Without a listed version or an appUpdate hook nothing happens.
void SdkMpConfig::_checkAppUpdate(const std::vector<std::string>& forceVer, const engine::Json* store) {
    std::string sysVersion = GF::bridge ? GF::bridge->GetSystemInfoSync().version : std::string();
    bool listed = false;
    for (const auto& v : forceVer)
        listed = listed || v == SdkConfig::GameVersion || (!sysVersion.empty() && v == sysVersion);
    auto* hooks = Hooks();
    if (!listed || !hooks || !hooks->appUpdate) return;
    GotoStoreParam target;
    if (store && store->is_object()) {
        // Store fields are lenient, unlike the rest of the section: a missing or wrongly typed one
        // becomes an empty text.
        auto text = [&](const char* k) {
            const auto* v = Find(*store, k);
            return v && v->is_string() ? v->get<std::string>() : std::string();
        };
        target.appId = text("appId");
        target.url = text("url");
        target.package = text("package");
    }
    // The hook receives a function to call with its modal texts, possibly after this method has
    // returned, so the target is captured by value and the bridge is checked again at each step.
    // The store opens only if the player confirms.
    hooks->appUpdate([target](const ModalParam& modal) {
        if (!GF::bridge) return;
        ShowModalParam p;
        p.title = modal.title;
        p.content = modal.content;
        p.submitText = modal.submitText;
        p.success = [target](const ShowModalSuccessParam& r) {
            if (r.confirm && GF::bridge) GF::bridge->GotoStore(target);
        };
        GF::bridge->ShowModal(p);
    });
}

// A chosen strategy is kept, even if a later entry would fit by now, until InterstitialUnlock
// clears it or Reset does. Before login there is no login day to compare, so none is chosen.
void SdkMpConfig::_generateISStrategy() {
    const auto& cfg = KRConfig::interstitial;
    if (!cfg || !cfg->open) return;
    if (BasicsProxy::InterstitialUnlock()) {
        _isStrategy.reset();
        return;
    }
    if (_isStrategy) return;
    if (cfg->strategy.empty() || !ServerData::loginData) return;
    // Walked from the back, so the last fitting entry wins and the list should go from low to high
    // demands. With levels 1, 10 and 30 and days that all fit, a player whose highest level is 12
    // gets the entry for level 10.
    for (auto it = cfg->strategy.rbegin(); it != cfg->strategy.rend(); ++it) {
        if (it->level <= BasicsProxy::MaxLevel() && it->day <= ServerData::loginData->loginDay) {
            _isStrategy = *it;
            return;
        }
    }
}

// The first rule that applies gives the threshold; a rule without "num" shows nothing.
std::optional<int> SdkMpConfig::Threshold(const std::string& name) {
    auto known = _isEventNum.find(name);
    // A cached threshold is used without looking at the rules, so more rewarded ads do not move
    // the target in the middle of a count; a successful ad sets kRethink and ends that.
    if (known != _isEventNum.end() && known->second != kRethink) return known->second;
    // Relies on _checkIS having found a strategy that holds this event. With the rules {levelRV 2,
    // num 5} and {num 3}, one rewarded ad in this level skips the first rule and gives 3; two give
    // 5.
    for (const auto& rule : _isStrategy->events.at(name)) {
        if (const auto* lv = Find(rule, "levelRV"); lv && AppData::LevelRvAd < lv->get<int32_t>()) continue;
        if (const auto* dv = Find(rule, "dayRV");
            dv && BasicsProxy::GetTodayNum("rewarded") < dv->get<int32_t>())
            continue;
        const auto* num = Find(rule, "num");
        if (!num) return std::nullopt;
        return num->get<int32_t>();
    }
    return 0;
}

void SdkMpConfig::_checkIS(const std::string& name) {
    _generateISStrategy();
    if (!_isStrategy || _isStrategy->events.find(name) == _isStrategy->events.end()) return;
    if (_isStrategy->max != -1 && _isStrategy->max < BasicsProxy::GetTodayNum("interstitial")) return;
    // Counted before the interval check, so events during the waiting time still add up towards
    // the threshold.
    int32_t count = LocalData::AddEventNum(name);
    int64_t nowTime = TimeUtil::GetTime();
    // The interval is in seconds and the clock in milliseconds: 60 asks for 60000 ms since the
    // last recorded ad time.
    if (nowTime - AppData::InterstitialAdTime < static_cast<int64_t>(_isStrategy->interval) * 1000) return;
    auto threshold = Threshold(name);
    if (!threshold) return;
    // A threshold of -1 drops the events counted so far and shows no ad.
    if (*threshold == -1) {
        LocalData::SetEventNum(name, 0);
        return;
    }
    // With a threshold of 3 the first two events stop here and cache the 3; the third goes on to
    // the ad.
    if (count < *threshold) {
        _isEventNum[name] = *threshold;
        return;
    }
    Interstitial(0);
    InterstitialAdShowParam p;
    p.positionTag = "auto_" + name;
    p.timeout = 2000;
    p.start = [] { Interstitial(1); };
    // Count, threshold and time change only on success. After a failed show the count stays, so
    // the next event that passes the checks above can try again. The stored time is that of the
    // event, taken before the ad was shown.
    p.success = [this, name, nowTime] {
        _isEventNum[name] = kRethink;
        LocalData::SetEventNum(name, 0);
        AppData::InterstitialAdTime = nowTime;
        BasicsProxy::AddInterstitialAdNum();  // the daily cap counts what closed
    };
    p.complete = [] { Interstitial(2); };
    Kivora::AdManager::Instance().ShowInterstitialAd(p);
}

void SdkMpConfig::_checkReview() {
    const auto& review = KRConfig::review;
    if (!review || !review->open) return;
    bool loaded = BasicsProxy::initialized();
    int32_t type = BasicsProxy::ReviewType();
    // Type -1 rules the prompt out only once the base data is loaded.
    if (loaded && type == -1) return;
    if (review->max != -1 && type >= review->max) return;
    if (TimeUtil::IsSameDay(BasicsProxy::ReviewTime(), TimeUtil::GetTime())) return;
    // Type 0 is judged by the highest level reached against review.start, other types by today's
    // passes against review.day: a day level of 5 needs five passes today. Without a "level" entry
    // there is no prompt.
    if (type != 0) {
        auto need = review->day.find("level");
        if (need == review->day.end() || LocalData::GetTodayNum("level_pass") < need->second) return;
    } else {
        auto need = review->start.find("level");
        if (need == review->start.end() || BasicsProxy::MaxLevel() < need->second) return;
    }
    ReportUtil::ReportEvent("app_review", {{"type", "start"}});
    auto* hooks = Hooks();
    if (!hooks || !hooks->appReview) return;
    // The game's hook shows its own prompt and answers with a score; a score of 5 alone leads on
    // to the platform's review.
    hooks->appReview([](int score) {
        ReportUtil::ReportEvent("app_review", {{"type", "show"}, {"score", score}});
        BasicsProxy::AddReview(score);
        if (score == 5 && GF::bridge) GF::bridge->AppReview(std::nullopt);
    });
}

void SdkMpConfig::PrintTestMsg() const {
    std::string text = std::string("直投激活上报：") + (TestData::ReportInit ? "True" : "False") + "\n" +
                       "直投广告上报：" + (TestData::ReportAd ? "True" : "False") + "\n";
    for (const auto& [route, n] : TestData::NetTimes) text += route + ">" + std::to_string(n) + "次\n";
    if (GF::bridge) {
        ShowModalParam p;
        p.title = "TavikSDK测试结果";
        p.content = text;
        GF::bridge->ShowModal(p);
    }
    // Cleared after the text is built, so the next message covers only requests counted from here
    // on.
    TestData::NetTimes.clear();
}

}  // namespace tavik
