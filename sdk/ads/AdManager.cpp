/*
 * Creates banner, interstitial and rewarded ad units through factories in env and runs show
 * requests on them. Units are kept in tables under the id the caller gave, and the first unit of
 * each kind becomes the default. Interstitial and rewarded ads share one path: a Show record is
 * made, StartShow loads the unit, displays it and waits for its close, and the VideoTables track
 * that one request per id. Status goes from 0 (idle) to 1 (loading) to 2 (showing) and back to 0.
 * Callbacks from the unit or the timer first check that their request is still the current one.
 */
#include "sdk/ads/AdManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "sdk/analytics/ReportUtil.h"
#include "sdk/core/Logger.h"
#include "sdk/core/TimeUtil.h"

namespace tavik::Kivora {
namespace {

constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewarded = "rewarded";

// The instance sits in a function-local static, made on first use; Instance and Reset touch it
// only under SlotMutex.
std::unique_ptr<AdManager>& Slot() {
    static std::unique_ptr<AdManager> instance;
    return instance;
}

std::mutex& SlotMutex() {
    static std::mutex m;
    return m;
}

// Basic services only. The ad factories, configuredIds and after stay unset here: without a
// factory the Init methods return with no unit, and without after a load has no timeout.
AdManager::Env DefaultEnv() {
    AdManager::Env e;
    e.screenSize = [] { return std::pair{750, 1334}; };
    e.isTestAccount = [] { return false; };
    e.now = [] { return TimeUtil::GetTime(); };
    e.logError = [](const std::string& t) { Logger::Error(t); };
    e.logWarn = [](const std::string& t) { Logger::Warn(t); };
    e.logAll = [](const std::string& t) { Logger::Log(t); };
    return e;
}

// An empty id counts as no id, so the fallback is used for it as well.
std::string IdOr(const std::optional<std::string>& id, const std::optional<std::string>& fallback) {
    if (id && !id->empty()) return *id;
    return fallback.value_or(std::string());
}

// Ends a failed request: fail first, then complete, either of which may be unset.
void Answer(const OnFail& fail, const OnComplete& complete, const ErrorInfo& e) {
    if (fail) fail(e);
    if (complete) complete();
}

}  // namespace

// The state of one show request, shared by its load, show, close and timeout callbacks so that
// they agree on whether it has been answered.
struct AdManager::Show {
    std::string placement;
    std::string positionTag;
    std::string adUnitId;
    std::string uuid;
    std::string scene;
    int position = 0;
    int timeout = 10000;
    bool settled = false;  // the load answered or timed out: the other finds nothing to do
    Action start;
    OnFail fail;
    OnComplete complete;
    // Gets 1 or 0 from the unit's close handler; rewarded ads read it as earned or not,
    // interstitials ignore it.
    std::function<void(Show&, int)> closed;  // what the ad's close means for this request
    std::weak_ptr<VideoAd> unit;             // the tables own the unit; a pending callback must not keep it

    AdEventParam Event() const {
        AdEventParam e;
        e.placement = placement;
        e.positionTag = positionTag;
        return e;
    }
    AdErrorEventParam Error(int code, const std::string& msg) const {
        AdErrorEventParam e;
        e.placement = placement;
        e.positionTag = positionTag;
        e.errCode = code;
        e.errMsg = msg;
        return e;
    }
};

// DefaultEnv is applied only when the instance is made, so changes a caller makes to env last
// until Reset.
AdManager& AdManager::Instance() {
    std::lock_guard<std::mutex> lock(SlotMutex());
    if (!Slot()) {
        Slot() = std::make_unique<AdManager>();
        Slot()->env = DefaultEnv();
    }
    return *Slot();
}

// Destroys the manager, so a reference taken from Instance earlier must not be used afterwards.
// Pending show callbacks notice through alive_.
void AdManager::Reset() {
    std::lock_guard<std::mutex> lock(SlotMutex());
    Slot().reset();
}

void AdManager::Log(const std::function<void(const std::string&)>& sink, const std::string& text) const {
    if (sink) sink(text);
}

// An id given by the caller wins; the configured list is asked only when it is empty, and a
// missing or empty list leaves it empty.
std::string AdManager::ConfiguredFirst(const std::string& kind, const std::string& given) const {
    if (!given.empty() || !env.configuredIds) return given;
    auto ids = env.configuredIds(kind);
    return ids && !ids->empty() ? ids->front() : given;
}

std::shared_ptr<BannerAd> AdManager::banner(const std::string& id) const {
    auto it = _bannerDict.find(id);
    return it == _bannerDict.end() ? nullptr : it->second;
}

// Creates a centred banner without showing it. On a 750 wide screen a ratio of 0.5 gives a width
// of 375 and a left edge of 187. If the factory returns nothing, neither the table nor the default
// id changes.
void AdManager::InitBannerAd(const std::optional<BannerAdInitParam>& param) {
    std::string adUnitId = param ? param->adUnitId : std::string();
    double ratio = param ? param->widthRatio : 1.0;
    auto [sw, sh] = env.screenSize();
    auto style = std::make_shared<AdStyle>();
    // A ratio that is not a finite number, or one too large for the screen's integer width, is clamped.
    double w = std::isfinite(ratio) ? std::ceil(ratio * sw) : 0.0;
    // Negative ratios end at 0. The upper limit, a quarter of the int range, also keeps width * 3
    // in ShowBannerAd from overflowing.
    w = std::clamp(w, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max() / 4));
    style->width = static_cast<int>(w);
    // Not a measured height: ShowBannerAd estimates one for as long as this value is not positive.
    style->height = -2;
    style->left = (sw - style->width) / 2;
    style->set_top(0);
    BannerAdParam create;
    // The configured id is used only to create the unit. The table and the default id use adUnitId
    // as the caller passed it.
    create.adUnitId = ConfiguredFirst("bannerIds", adUnitId);
    create.style = style;
    auto unit = env.createBanner ? env.createBanner(create) : nullptr;
    if (!unit) return;
    if (!DefaultBannerId) DefaultBannerId = adUnitId;
    unit->OnError([this](const ErrorInfo& e) { Log(env.logError, "横幅错误信息：" + e.ToString()); });
    // The unit stores this callback, so a shared pointer in it would keep the unit alive through
    // itself.
    std::weak_ptr<BannerAd> weak = unit;
    unit->OnResize([this, weak, adUnitId](const AdSize& size) {
        auto u = weak.lock();
        if (!u) return;
        // A banner shown at the top stays there when it is resized, and its stored height is left
        // alone.
        if (std::find(_bannerTopList.begin(), _bannerTopList.end(), adUnitId) != _bannerTopList.end()) return;
        // Keeps the lower edge on the bottom of the screen: a height of 100 on a 1334 high screen
        // gives a top of 1234.
        u->Style->set_top(env.screenSize().second - size.height);
        u->Style->height = size.height;
    });
    unit->OnAdRevenuePaid([this](double r) { Log(env.logAll, "横幅收益= " + std::to_string(r)); });
    _bannerDict[adUnitId] = unit;
}

// Does nothing when no id is given and no default exists, or when the id has no unit.
// _bannerTopList remembers which banners are at the top, so that OnResize does not move them down.
void AdManager::ShowBannerAd(const std::optional<BannerAdShowParam>& param) {
    std::optional<std::string> id =
        param && !param->adUnitId.empty() ? std::optional(param->adUnitId) : DefaultBannerId;
    bool top = param ? param->top : false;
    if (!id) return;
    auto unit = banner(*id);
    if (!unit) return;
    auto listed = std::find(_bannerTopList.begin(), _bannerTopList.end(), *id);
    int sh = env.screenSize().second;
    if (!top) {
        if (listed != _bannerTopList.end()) _bannerTopList.erase(listed);
        auto& s = *unit->Style;
        // Until a real height is known, 3/20 of the width stands in for it: a width of 750 gives
        // 112 after truncation, so the top is 1222 on a 1334 high screen.
        s.set_top(s.height > 0 ? sh - s.height : sh + (s.width * 3) / -20);
    } else if (listed == _bannerTopList.end()) {
        _bannerTopList.push_back(*id);
        unit->Style->set_top(0);
    }
    unit->Show();
}

void AdManager::HideBannerAd(const std::optional<BannerAdHideParam>& param) {
    std::optional<std::string> id =
        param && !param->adUnitId.empty() ? std::optional(param->adUnitId) : DefaultBannerId;
    if (!id) return;
    if (auto unit = banner(*id)) unit->Hide();
}

// Hooks the unit's lasting callbacks and puts it in the table. The close callback finds the
// handler that StartShow stored for the current show, so one registration serves all later shows.
void AdManager::InitVideo(VideoTables& t, bool rewarded, const std::string& adUnitId,
                          std::shared_ptr<VideoAd> unit) {
    const char* what = rewarded ? "激励" : "插屏";
    unit->OnAdRevenuePaid([this, rewarded](double r) {
        Log(env.logAll, std::string(rewarded ? "激励广告收益= " : "插屏收益= ") + std::to_string(r));
    });
    unit->OnError([this, what](const ErrorInfo& e) {
        Log(env.logError, std::string(what) + "错误信息：" + e.ToString());
    });
    std::weak_ptr<VideoAd> weak = unit;
    unit->OnClose([&t, rewarded, adUnitId, weak](bool earned) {
        auto it = t.close.find(adUnitId);
        if (it == t.close.end()) return;
        // The handler is moved out and its entry erased before it runs. A repeated close event
        // then finds nothing, and a new show started from inside the handler can store its own
        // entry without losing it here.
        auto handler = std::move(it->second);
        t.close.erase(it);
        handler(earned ? 1 : 0);
        if (rewarded)
            if (auto u = weak.lock()) u->Load(nullptr, nullptr);  // the next video loads ahead
    });
    t.units[adUnitId] = unit;
    // The first rewarded video is loaded ahead too; an interstitial is loaded only when it is
    // shown.
    if (rewarded) unit->Load(nullptr, nullptr);
}

void AdManager::InitInterstitialAd(const std::optional<InterstitialAdInitParam>& param) {
    std::string adUnitId = param ? param->adUnitId : std::string();
    InterstitialAdParam create;
    create.adUnitId = ConfiguredFirst("interstitialIds", adUnitId);
    auto unit = env.createInterstitial ? env.createInterstitial(create) : nullptr;
    if (!unit) return;
    if (!DefaultInterstitialId) DefaultInterstitialId = adUnitId;
    InitVideo(_is, false, adUnitId, unit);
}

void AdManager::InitRewardedVideoAd(const std::optional<RewardedAdInitParam>& param) {
    std::string adUnitId = param ? param->adUnitId : std::string();
    RewardedVideoAdParam create;
    create.adUnitId = ConfiguredFirst("rewardedVideoIds", adUnitId);
    auto unit = env.createRewarded ? env.createRewarded(create) : nullptr;
    if (!unit) return;
    if (!DefaultRewardedVideoAdId) DefaultRewardedVideoAdId = adUnitId;
    InitVideo(_rv, true, adUnitId, unit);
}

// A non-empty id is looked up before the default. The result is 0 for an idle unit and also for an
// id that has no entry, so 0 does not prove that a unit exists.
int AdManager::Status(const VideoTables& t, const std::optional<std::string>& id,
                      const std::optional<std::string>& fallback) const {
    if (!(id && !id->empty()) && !fallback) return 0;
    auto it = t.status.find(IdOr(id, fallback));
    return it == t.status.end() ? 0 : it->second;
}

int AdManager::GetInterstitialAdStatus(const std::optional<std::string>& id) {
    return Status(_is, id, DefaultInterstitialId);
}

int AdManager::GetRewardedVideoAdStatus(const std::optional<std::string>& id) {
    return Status(_rv, id, DefaultRewardedVideoAdId);
}

// Cancels a request that is still loading; in any other state it only logs a warning. Removing the
// uuid makes the request's pending load and timeout callbacks fail their current() check.
void AdManager::Interrupt(VideoTables& t, const std::optional<std::string>& id,
                          const std::optional<std::string>& fallback) {
    if (Status(t, id, fallback) != 1) {
        Log(env.logWarn, "广告未加载或已开始展示，无法中断");
        return;
    }
    std::string key = IdOr(id, fallback);
    t.status[key] = 0;
    t.showUuid.erase(key);
    auto it = t.abandon.find(key);
    if (it == t.abandon.end()) return;
    // Status and tables are cleared before the answer is given, so the caller's fail callback may
    // start a new show at once without being turned away as busy.
    auto answer = std::move(it->second);
    t.abandon.erase(it);
    // The abandoned request still gets its one answer.
    answer(ErrorInfo{-1, "广告加载已中断"});
}

void AdManager::InterruptInterstitialAd(const std::optional<std::string>& id) {
    Interrupt(_is, id, DefaultInterstitialId);
}

void AdManager::InterruptRewardedVideoAd(const std::optional<std::string>& id) {
    Interrupt(_rv, id, DefaultRewardedVideoAdId);
}

// Callers must have checked that the id is idle, because the status, uuid and abandon entries are
// overwritten. Load success, load failure and timeout compete through show->settled, and the first
// to arrive decides.
void AdManager::StartShow(VideoTables& t, const std::shared_ptr<Show>& show, bool reportStart) {
    const std::string id = show->adUnitId;
    // The sequence number keeps two requests in the same millisecond apart: at time 1000 the first
    // two are "1000-1" and "1000-2".
    show->uuid = std::to_string(env.now ? env.now() : 0) + "-" + std::to_string(++showSeq_);
    t.status[id] = 1;
    t.showUuid[id] = show->uuid;
    std::weak_ptr<int> alive = alive_;
    // alive is tested before t is touched, because t belongs to the manager and goes away with it.
    // A uuid that differs means that a newer request has taken over the id.
    auto current = [&t, show, alive] {
        if (alive.expired()) return false;
        auto it = t.showUuid.find(show->adUnitId);
        return it != t.showUuid.end() && it->second == show->uuid;
    };
    // Called before the caller's callbacks in each ending below, so that they see the id as idle
    // and can show again.
    auto finish = [&t, show] {
        t.status[show->adUnitId] = 0;
        t.showUuid.erase(show->adUnitId);
        t.abandon.erase(show->adUnitId);
    };
    // Used by Interrupt to answer this request when it is dropped during loading.
    t.abandon[id] = [show](const ErrorInfo& e) { Answer(show->fail, show->complete, e); };
    if (reportStart) {
        auto started = show->Event();
        ReportUtil::TrackAdStart(&started);
    }
    if (env.after)
        env.after(show->timeout, [show, current, finish] {
            if (show->settled || !current()) return;
            show->settled = true;
            finish();
            Answer(show->fail, show->complete, ErrorInfo{-104, "广告加载超时"});
            auto e = show->Error(-104, "广告加载超时(设置超时)");
            ReportUtil::TrackAdLoadFail(&e);
        });
    auto unit = show->unit.lock();
    if (!unit) return;
    unit->Load(
        [&t, show, current, finish] {
            if (show->settled || !current()) return;
            show->settled = true;
            auto loaded = show->Event();
            ReportUtil::TrackAdLoad(&loaded);
            // Stored before Show is called, so that the unit's close callback finds it however
            // soon the close comes.
            t.close[show->adUnitId] = [show, finish](int ret) {
                finish();
                show->closed(*show, ret);
            };
            // From here on Interrupt refuses the request, since it accepts status 1 only.
            t.status[show->adUnitId] = 2;
            if (show->start) show->start();
            auto shown = show->unit.lock();
            if (!shown) return;
            shown->Show(
                [show] {
                    auto shown = show->Event();
                    ReportUtil::TrackAdShow(&shown);
                },
                [show, current, finish](const ErrorInfo& e) {
                    // settled is already true at this point, so only the uuid can tell whether
                    // this request still owns the id.
                    if (!current()) return;
                    finish();
                    // The caller gets the fixed code -2, while the unit's own code and message go
                    // to the report below.
                    Answer(show->fail, show->complete, ErrorInfo{-2, "广告展示失败"});
                    auto fe = show->Error(e.errCode, e.errMsg);
                    ReportUtil::TrackAdShowFail(&fe);
                });
        },
        [show, current, finish](const ErrorInfo& e) {
            if (show->settled || !current()) return;
            show->settled = true;
            finish();
            Answer(show->fail, show->complete, ErrorInfo{-1, "广告加载失败"});
            auto fe = show->Error(e.errCode, e.errMsg);
            ReportUtil::TrackAdLoadFail(&fe);
        });
}

// A missing positionTag throws, whereas an unknown id (-1) or a busy one (-10) is answered through
// fail and complete. Nothing is stored or reported in those cases.
void AdManager::ShowInterstitialAd(const InterstitialAdShowParam& param) {
    if (!param.positionTag) throw ErrorInfo{-1, "请填写positionTag参数"};
    std::optional<std::string> id =
        !param.adUnitId.empty() ? std::optional(param.adUnitId) : DefaultInterstitialId;
    auto unit = id ? _is.units.find(*id) : _is.units.end();
    if (unit == _is.units.end()) {
        Answer(param.fail, param.complete,
               ErrorInfo{-1, "当前广告位id未初始化, adUnitId= " + id.value_or("")});
        return;
    }
    if (Status(_is, id, std::nullopt) != 0) {
        Answer(param.fail, param.complete, ErrorInfo{-10, "广告正在加载或播放中"});
        return;
    }
    auto show = std::make_shared<Show>();
    show->placement = kInterstitial;
    show->positionTag = *param.positionTag;
    show->adUnitId = *id;
    show->timeout = param.timeout;
    show->start = param.start;
    show->fail = param.fail;
    show->complete = param.complete;
    show->unit = unit->second;
    // Closing an interstitial counts as success whatever the close value is.
    show->closed = [success = param.success](Show& s, int) {
        if (success) success();
        if (s.complete) s.complete();
        auto e = s.Event();
        ReportUtil::TrackAdEnd(&e);
    };
    StartShow(_is, show, true);
}

void AdManager::ShowRewardedVideoAd(const RewardedAdShowParam& param) {
    if (!param.positionTag) throw ErrorInfo{-1, "positionTag参数不能为空"};
    std::optional<std::string> id =
        !param.adUnitId.empty() ? std::optional(param.adUnitId) : DefaultRewardedVideoAdId;
    auto unit = id ? _rv.units.find(*id) : _rv.units.end();
    if (unit == _rv.units.end()) {
        Answer(param.fail, param.complete,
               ErrorInfo{-1, "当前广告位id未初始化, adUnitId= " + id.value_or("")});
        return;
    }
    // Test accounts get the reward without an ad, a start callback or any report. The unit must
    // still have been initialised, as that check comes first, but a busy status does not stop
    // them.
    if (env.isTestAccount && env.isTestAccount()) {
        if (param.success) param.success(RewardedAdResult{1});
        if (param.complete) param.complete();
        return;
    }
    if (Status(_rv, id, std::nullopt) != 0) {
        Answer(param.fail, param.complete, ErrorInfo{-10, "广告正在加载或播放中"});
        return;
    }
    auto show = std::make_shared<Show>();
    show->placement = kRewarded;
    show->positionTag = *param.positionTag;
    show->scene = param.scene.value_or("游戏内");
    show->position = param.position;
    show->adUnitId = *id;
    show->timeout = param.timeout;
    show->start = param.start;
    show->fail = param.fail;
    show->complete = param.complete;
    show->unit = unit->second;
    // A close value of 0 means that the reward was not earned: fail gets -3 and a cancel is
    // reported. A value of 1 passes on to success as the result. complete comes last either way.
    show->closed = [success = param.success](Show& s, int ret) {
        auto e = s.Event();
        if (ret <= 0) {
            if (s.fail) s.fail(ErrorInfo{-3, "中途退出"});
            ReportUtil::TrackAdCancel(&e);
        } else {
            if (success) success(RewardedAdResult{ret});
            e.scene = s.scene;
            e.position = s.position;
            ReportUtil::TrackAdEnd(&e);
        }
        if (s.complete) s.complete();
    };
    // The start is reported here because it carries the scene, which StartShow's own event lacks;
    // passing false below keeps it from being reported twice.
    auto started = show->Event();
    started.scene = show->scene;
    ReportUtil::TrackAdStart(&started);
    StartShow(_rv, show, false);
}

}  // namespace tavik::Kivora
