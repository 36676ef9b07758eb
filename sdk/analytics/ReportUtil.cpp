/*
 * Completes analytics events and delivers them to the platform bridge and the sinks. An operation
 * first asks the started hook, then does its bookkeeping (level record, BasicsProxy counters, user
 * properties), and finally passes a lambda to FanOut, which calls the matching IReport method on
 * each receiver. ToBridge or ToSinks alone serve the events meant for one side. The shared state
 * sits behind env(), Reports() and bridge(); start-up code has to fill it before Init, because
 * Init returns without effect while the started hook says false.
 */
#include "sdk/analytics/ReportUtil.h"

#include <cstdio>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "sdk/analytics/EventType.h"
#include "sdk/basics/BasicsProxy.h"
#include "sdk/core/TimeUtil.h"

namespace tavik {
namespace {

// Stands in for the mode when a level start names none.
constexpr const char* kMainMode = "主玩法";
// Placement value that makes TrackAdEnd count the ad as a rewarded video.
constexpr const char* kRewarded = "rewarded";

// Shifts the UTC time by the zone offset in force at that moment, then splits it into a day number
// and the milliseconds within that day.
std::string DefaultDateText(int64_t ms) {
    int64_t off = static_cast<int64_t>(engine::WallClock::Get().LocalOffsetSeconds(ms / 1000)) * 1000;
    int64_t local = ms + off;
    // Rounds down, where C++ division rounds toward zero. For local = -1 the quotient is 0 and the
    // correction makes days -1, so inDay becomes 86399999 and the time prints as 23:59:59.999
    // instead of going negative.
    int64_t days = local / 86400000 - (local % 86400000 < 0);
    int64_t inDay = local - days * 86400000;
    engine::CivilDate d = engine::CivilFromDays(days);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", d.year, d.month, d.day,
                  static_cast<int>(inDay / 3600000), static_cast<int>(inDay / 60000 % 60),
                  static_cast<int>(inDay / 1000 % 60), static_cast<int>(inDay % 1000));
    return buf;
}

// The environment before start-up: started answers false, which keeps the operations idle. Hooks
// not set here stay empty, so callers test them first; now and localDateText are called untested
// and must stay set in any replacement, as calling an empty std::function throws.
ReportEnv MakeEnv() {
    ReportEnv e;
    e.started = [] { return false; };
    e.now = [] { return TimeUtil::GetTime(); };
    e.localDateText = DefaultDateText;
    e.level = [] { return LocalLevelRecord{}; };
    return e;
}

// Runs one receiver's call and turns an exception into a log line, so the caller carries on with
// the next receiver. The second catch covers thrown values that are not std::exception.
template <class Fn>
void Guard(const char* where, const char* op, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("analytics: ") + where + " failed in " + op + ": " + e.what());
    } catch (...) {
        engine::Log::Error(std::string("analytics: ") + where + " failed in " + op);
    }
}

// The bridge, then each sink; a failure in one is logged and the others still get the event.
template <class Fn>
void ToBridge(const char* op, Fn&& fn) {
    // Holds its own shared_ptr during the call, so the bridge survives even if the callback resets
    // bridge().
    if (auto b = ReportUtil::bridge()) Guard("the platform bridge", op, [&] { fn(*b); });
}

// Walks a copy of the list, so a callback may change Reports() without invalidating the loop, and
// a sink removed meanwhile lives until the loop ends.
template <class Fn>
void ToSinks(const char* op, Fn&& fn) {
    auto sinks = ReportUtil::Reports();  // a sink added during the fan-out waits for the next event
    for (const auto& s : sinks)
        if (s) Guard("an analytics sink", op, [&] { fn(*s); });
}

// Passes fn as an lvalue both times: it runs once for the bridge and again for each sink, so it
// must not be moved from.
template <class Fn>
void FanOut(const char* op, Fn&& fn) {
    ToBridge(op, fn);
    ToSinks(op, fn);
}

// An empty hook counts as not started.
bool Started() {
    auto& e = ReportUtil::env();
    return e.started && e.started();
}

// Returns a snapshot, so a change made through the env setters shows up only in a later call.
LocalLevelRecord Stored() { return ReportUtil::env().level ? ReportUtil::env().level() : LocalLevelRecord{}; }

// Whole seconds since the level began, fraction dropped: now 65900 and startTime 5000 give 60.
int32_t UseTime(const LocalLevelRecord& r) {
    return static_cast<int32_t>((ReportUtil::env().now() - r.startTime) / 1000);
}

// Tests whether the field holds a value, not what the value is, so a level of 0 given by the
// caller is kept.
void FillLevelMode(BaseLevelEventParam& p, const LocalLevelRecord& r) {
    if (!p.level) p.level = r.level;
    if (!p.mode) p.mode = r.mode;
}

template <class P>
void FillUseTime(P& p, const LocalLevelRecord& r) {
    if (!p.useTime) p.useTime = UseTime(r);
}

void FillProgress(LevelEventParam& p, const LocalLevelRecord& r) {
    if (!p.progress) p.progress = r.progress;
}

void FillRevive(LevelEventParam& p, const LocalLevelRecord& r) {
    if (!p.reviveCount) p.reviveCount = r.reviveCount;
}

// Sends the same values as super properties and as user properties, to keep the two in step.
void SetBoth(const PropertyMap& map) {
    ReportUtil::SetSuperProperties(map);
    ReportUtil::ReportUserInfo(UserInfoType::SET, map);
}

}  // namespace

// Built on first use. Start-up code assigns hooks through the returned reference, and Reset
// replaces the contents in place, so the reference stays valid.
ReportEnv& ReportUtil::env() {
    static ReportEnv e = MakeEnv();
    return e;
}

std::vector<std::shared_ptr<IReport>>& ReportUtil::Reports() {
    static std::vector<std::shared_ptr<IReport>> reports;
    return reports;
}

std::shared_ptr<AnalyticsBridge>& ReportUtil::bridge() {
    static std::shared_ptr<AnalyticsBridge> b;
    return b;
}

// The fresh environment reports not started, so events are dropped again until the started hook is
// replaced.
void ReportUtil::Reset() {
    Reports().clear();
    bridge().reset();
    env() = MakeEnv();
}

// Registers the launch, starts the leave-time timer and publishes the stored level. Each call asks
// for another timer, so call it once per start.
void ReportUtil::Init() {
    if (!Started()) return;
    auto& e = env();
    // Read before markRegistered sets the flag; read afterwards, the first launch would look like
    // a repeat. Without the hook a launch counts as the first.
    bool reg = e.hasRegistered && e.hasRegistered();
    std::string scene = e.launchScene ? e.launchScene() : std::string();
    if (!reg && e.markRegistered) e.markRegistered(scene);
    TrackSdkInit({!reg, scene});
    if (e.everyThreeMinutes)
        e.everyThreeMinutes([] {
            // Looks up env() at each tick instead of capturing it, so after Reset the tick finds
            // no setter and does nothing.
            if (env().setLeaveTime) env().setLeaveTime(env().now());
        });
    LocalLevelRecord r = Stored();
    SetSuperProperties({{"level", r.level}, {"level_mode", r.mode}});
}

// On a first launch the gid goes out as a set-once property ahead of the init event.
void ReportUtil::TrackSdkInit(const SdkInitEventParam& p) {
    if (p.first) ReportUserInfo(UserInfoType::ONCE, {{"gid", env().gid ? env().gid() : std::string()}});
    FanOut("TrackSdkInit", [&](IReport& r) { r.TrackSdkInit(p); });
}

// Drops null, since the level number can come only from the caller.
void ReportUtil::TrackLevelStart(LevelStartEventParam* p) {
    if (!Started() || !p) return;
    if (!p->mode) p->mode = kMainMode;
    // Restarts the stored record before anything is sent; the later events of this level take
    // their missing fields from it.
    if (env().resetLevel) env().resetLevel(p->level, *p->mode);
    SetBoth({{"level", p->level}, {"level_mode", *p->mode}});
    FanOut("TrackLevelStart", [&](IReport& r) { r.TrackLevelStart(*p); });
}

// Accepts null: a local record then stands in and is filled wholly from the stored level.
void ReportUtil::TrackLevelLose(LevelLoseEventParam* p) {
    if (!Started()) return;
    LevelLoseEventParam own;
    if (!p) p = &own;
    auto s = Stored();
    FillLevelMode(*p, s);
    FillProgress(*p, s);
    FillUseTime(*p, s);
    FillRevive(*p, s);
    FanOut("TrackLevelLose", [&](IReport& r) { r.TrackLevelLose(*p); });
}

// Also accepts null. Beyond the fan-out it raises the player's highest level; progress is not
// filled for a pass.
void ReportUtil::TrackLevelPass(LevelPassEventParam* p) {
    if (!Started()) return;
    LevelPassEventParam own;
    if (!p) p = &own;
    auto s = Stored();
    FillLevelMode(*p, s);
    FillUseTime(*p, s);
    FillRevive(*p, s);
    // Only a strictly higher level counts: with a maximum of 12, passing 12 again changes nothing,
    // while passing 13 stores and reports 13.
    if (p->level && BasicsProxy::MaxLevel() < *p->level) {
        BasicsProxy::SetMaxLevel(*p->level);
        SetBoth({{"max_level", BasicsProxy::MaxLevel()}, {"mode", p->mode ? *p->mode : std::string()}});
    }
    FanOut("TrackLevelPass", [&](IReport& r) { r.TrackLevelPass(*p); });
}

void ReportUtil::TrackLevelQuit(LevelQuitEventParam* p) {
    if (!Started() || !p) return;
    auto s = Stored();
    FillLevelMode(*p, s);
    FillUseTime(*p, s);
    FillProgress(*p, s);
    FillRevive(*p, s);
    FanOut("TrackLevelQuit", [&](IReport& r) { r.TrackLevelQuit(*p); });
}

void ReportUtil::TrackLevelReplay(LevelReplayEventParam* p) {
    if (!Started() || !p) return;
    auto s = Stored();
    FillLevelMode(*p, s);
    FillUseTime(*p, s);
    FillProgress(*p, s);
    FillRevive(*p, s);
    FanOut("TrackLevelReplay", [&](IReport& r) { r.TrackLevelReplay(*p); });
}

void ReportUtil::TrackLevelRevive(LevelReviveEventParam* p) {
    if (!Started()) return;
    // Counts this revive before the record is read again below, so the event includes it: a stored
    // 2 becomes 3, and 3 is filled in. The count rises even when p is null.
    if (env().setLevelReviveCount) env().setLevelReviveCount(Stored().reviveCount + 1);
    LevelReviveEventParam own;
    if (!p) p = &own;
    auto s = Stored();
    FillLevelMode(*p, s);
    FillProgress(*p, s);
    FillRevive(*p, s);
    FillUseTime(*p, s);
    FanOut("TrackLevelRevive", [&](IReport& r) { r.TrackLevelRevive(*p); });
}

void ReportUtil::TrackLevelProgress(LevelProgressEventParam* p) {
    if (!Started() || !p) return;
    // Must be read before the setter below replaces it. The new progress is stored even when the
    // event itself is not sent, so later events can fill from it.
    int32_t old = Stored().progress;
    if (env().setLevelProgress) env().setLevelProgress(p->progress);
    if (p->progress % 10 < old % 10) return;
    auto s = Stored();
    FillLevelMode(*p, s);
    FillUseTime(*p, s);
    FanOut("TrackLevelProgress", [&](IReport& r) { r.TrackLevelProgress(*p); });
}

// Gets level, mode and progress only; elapsed time and revive count are left as the caller set
// them.
void ReportUtil::TrackLevelPropUse(LevelPropUseEventParam* p) {
    if (!Started() || !p) return;
    auto s = Stored();
    FillLevelMode(*p, s);
    FillProgress(*p, s);
    FanOut("TrackLevelPropUse", [&](IReport& r) { r.TrackLevelPropUse(*p); });
}

void ReportUtil::TrackLevelOperate(LevelOperateEventParam* p) {
    if (!Started() || !p) return;
    auto s = Stored();
    FillLevelMode(*p, s);
    FillProgress(*p, s);
    FanOut("TrackLevelOperate", [&](IReport& r) { r.TrackLevelOperate(*p); });
}

void ReportUtil::SetSuperProperties(const PropertyMap& map) {
    if (!Started()) return;
    FanOut("SetSuperProperties", [&](IReport& r) { r.SetSuperProperties(map); });
}

// Checks Started itself because it is public as well as called from the events here.
void ReportUtil::ReportUserInfo(const std::string& setType, const PropertyMap& map) {
    if (!Started()) return;
    FanOut("ReportUserInfo", [&](IReport& r) { r.ReportUserInfo(setType, map); });
}

void ReportUtil::ReportEvent(const std::string& name, const PropertyMap& map) {
    if (!Started()) return;
    FanOut("ReportEvent", [&](IReport& r) { r.ReportEvent(name, map); });
}

// Reaches the bridge alone, through a method called on AnalyticsBridge itself; ReportEvent is the
// call that also reaches the sinks.
void ReportUtil::TrackEvent(const std::string& name, const PropertyMap& map) {
    if (!Started()) return;
    ToBridge("TrackEvent", [&](AnalyticsBridge& b) { b.TrackEvent(name, map); });
}

// For the sinks only. The pointer is passed on as it came, null included.
void ReportUtil::TrackOnline(const TimeEventParam* p) {
    if (!Started()) return;
    ToSinks("TrackOnline", [&](IReport& r) { r.TrackOnline(p); });
}

void ReportUtil::TrackLoadStart() {
    if (!Started()) return;
    ToSinks("TrackLoadStart", [&](IReport& r) { r.TrackLoadStart(); });
}

void ReportUtil::TrackLoadComplete(LoadCompleteEventParam* p) {
    if (!Started() || !p) return;
    FanOut("TrackLoadComplete", [&](IReport& r) { r.TrackLoadComplete(*p); });
}

void ReportUtil::TrackExitGame(const PropertyMap& map) {
    if (!Started()) return;
    // Sinks get a JSON object whatever the caller passed: a null or array value becomes an empty
    // object.
    PropertyMap m = map.is_object() ? map : PropertyMap::object();
    ToSinks("TrackExitGame", [&](IReport& r) { r.TrackExitGame(m); });
}

// Order matters here: the account id is set first, then the bridge learns of the registration,
// then the set-once properties go out, and the sinks get the event last. That is why it calls
// ToBridge and ToSinks separately instead of FanOut.
void ReportUtil::TrackRegister(InnerRegisterEventParam* p) {
    if (!Started() || !p) return;
    auto& e = env();
    if (e.setAccountId) e.setAccountId(p->uuid);
    ToBridge("TrackRegister", [&](IReport& r) { r.TrackRegister(*p); });
    ReportUserInfo(UserInfoType::ONCE, {{"gid", e.gid ? e.gid() : std::string()},
                                        {"openid", p->openId},
                                        {"channel", GetChannel()},
                                        {"register_time", p->regTime},
                                        {"register_date", e.localDateText(e.now())},
                                        {"ab_test", p->abTest},
                                        {"reg_cfg_version", p->cfgVersion},
                                        {"reg_game_version", p->gameVersion}});
    ToSinks("TrackRegister", [&](IReport& r) { r.TrackRegister(*p); });
}

// Sets the account id before sending anything. Unlike a registration, the event reaches bridge and
// sinks before the user properties, which use SET because each login replaces them.
void ReportUtil::TrackLogin(InnerLoginEventParam* p) {
    if (!Started() || !p) return;
    auto& e = env();
    if (e.setAccountId) e.setAccountId(p->uuid);
    FanOut("TrackLogin", [&](IReport& r) { r.TrackLogin(*p); });
    ReportUserInfo(UserInfoType::SET, {{"login_time", p->loginTime},
                                       {"login_cfg_version", p->cfgVersion},
                                       {"login_game_version", p->gameVersion},
                                       {"login_count", p->count},
                                       {"login_day", p->day},
                                       {"login_date", e.localDateText(e.now())}});
}

void ReportUtil::TrackGuideStart(GuideEventParam* p) {
    if (!Started() || !p) return;
    FanOut("TrackGuideStart", [&](IReport& r) { r.TrackGuideStart(*p); });
}

void ReportUtil::TrackGuideEnd(GuideEventParam* p) {
    if (!Started() || !p) return;
    FanOut("TrackGuideEnd", [&](IReport& r) { r.TrackGuideEnd(*p); });
}

// The game server's hook runs first and under its own Guard, so its failure does not keep the
// event from the bridge and sinks.
void ReportUtil::TrackAdStart(AdEventParam* p) {
    if (!Started() || !p) return;
    if (env().serverAdStart)
        Guard("the game server's ad hook", "TrackAdStart", [&] { env().serverAdStart(*p); });
    FanOut("TrackAdStart", [&](IReport& r) { r.TrackAdStart(*p); });
}

void ReportUtil::TrackAdLoad(AdEventParam* p) {
    if (!Started() || !p) return;
    FanOut("TrackAdLoad", [&](IReport& r) { r.TrackAdLoad(*p); });
}

void ReportUtil::TrackAdLoadFail(AdErrorEventParam* p) {
    if (!Started() || !p) return;
    FanOut("TrackAdLoadFail", [&](IReport& r) { r.TrackAdLoadFail(*p); });
}

void ReportUtil::TrackAdShow(AdEventParam* p) {
    if (!Started() || !p) return;
    FanOut("TrackAdShow", [&](IReport& r) { r.TrackAdShow(*p); });
}

void ReportUtil::TrackAdShowFail(AdErrorEventParam* p) {
    if (!Started() || !p) return;
    FanOut("TrackAdShowFail", [&](IReport& r) { r.TrackAdShowFail(*p); });
}

void ReportUtil::TrackAdCancel(AdEventParam* p) {
    if (!Started() || !p) return;
    if (env().serverAdCancel)
        Guard("the game server's ad hook", "TrackAdCancel", [&] { env().serverAdCancel(*p); });
    FanOut("TrackAdCancel", [&](IReport& r) { r.TrackAdCancel(*p); });
}

void ReportUtil::TrackAdEnd(AdEventParam* p) {
    if (!Started() || !p) return;
    // Counts the video before reading the sum, so rv_ad_count includes the ad that has just ended.
    // Other placements skip the counters.
    if (p->placement == kRewarded) {
        BasicsProxy::AddRewardedAdNum(p->position, p->positionTag, 1);
        SetBoth({{"rv_ad_count", BasicsProxy::RewardAdSum()}});
    }
    if (env().serverAdEnd) Guard("the game server's ad hook", "TrackAdEnd", [&] { env().serverAdEnd(*p); });
    FanOut("TrackAdEnd", [&](IReport& r) { r.TrackAdEnd(*p); });
}

// The purchase events are forwarded as given; BasicsProxy's pay counters are not touched here.
void ReportUtil::TrackPurchasePull(PurchaseEventParam* p) {
    if (!Started() || !p) return;
    FanOut("TrackPurchasePull", [&](IReport& r) { r.TrackPurchasePull(*p); });
}

void ReportUtil::TrackPurchaseEnd(PurchaseEventParam* p) {
    if (!Started() || !p) return;
    FanOut("TrackPurchaseEnd", [&](IReport& r) { r.TrackPurchaseEnd(*p); });
}

void ReportUtil::TrackPurchaseDelivery(PurchaseEventParam* p) {
    if (!Started() || !p) return;
    FanOut("TrackPurchaseDelivery", [&](IReport& r) { r.TrackPurchaseDelivery(*p); });
}

void ReportUtil::TrackPurchaseFail(PurchaseEventParam* p) {
    if (!Started() || !p) return;
    FanOut("TrackPurchaseFail", [&](IReport& r) { r.TrackPurchaseFail(*p); });
}

}  // namespace tavik
