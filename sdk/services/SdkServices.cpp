/*
 * Connects the SDK's separate parts by filling their env functions and the SdkManager hooks with
 * lambdas. Install does this for analytics, base data and ads, then registers the uploader if
 * login is already allowed. OnConsent, reached through the reportInit hook, registers it if that
 * has not happened yet and starts ReportUtil. The uploader is one shared KRTA, held here and among
 * the analytics sinks, with a weak reference in its poll timer. Most lambdas look up their state
 * when called, so they can be installed before login data or remote config arrive.
 */
#include "sdk/services/SdkServices.h"

#include <algorithm>

#include "engine/crypto/Guid.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdUnitFactory.h"
#include "sdk/analytics/ReportUtil.h"
#include "sdk/basics/BasicsProxy.h"
#include "sdk/bridge/GF.h"
#include "sdk/core/Logger.h"
#include "sdk/core/TimeUtil.h"
#include "sdk/manager/SdkManager.h"
#include "sdk/manager/SdkManagerHooks.h"
#include "sdk/net/KRHttp.h"
#include "sdk/net/KRUtil.h"
#include "sdk/remote/SdkMpConfig.h"
#include "sdk/state/AppData.h"
#include "sdk/state/KRConfig.h"
#include "sdk/state/LocalData.h"
#include "sdk/state/SdkConfig.h"
#include "sdk/state/ServerData.h"
#include "sdk/track/BridgeAndroidAnalytics.h"
#include "sdk/upload/KRTA.h"

namespace tavik {
namespace {

// Built on first use, so it does not depend on the order in which other files' statics are
// initialized.
std::shared_ptr<KRTA>& Uploader() {
    static std::shared_ptr<KRTA> k;
    return k;
}

// The register and login records, from the login record.
void TrackLogin(const LoginData& d, bool isNew) {
    // Both records carry the same uuid. It falls back to the userId when there is no openId: gid
    // "g1" and user "42" give "g1_42".
    std::string uuid = SdkConfig::Gid + "_" + (d.openId.empty() ? d.userId : d.openId);
    if (isNew) {
        InnerRegisterEventParam reg;
        reg.onlyFirst = true;
        reg.abTest = d.abTest;
        reg.cfgVersion = ServerData::version;
        reg.channel = GF::pf;
        reg.gameVersion = SdkConfig::GameVersion;
        reg.openId = d.openId;
        reg.regTime = d.regTime;
        reg.uuid = uuid;
        ReportUtil::TrackRegister(&reg);
    }
    InnerLoginEventParam login;
    login.regTime = d.regTime;
    login.day = d.loginDay;
    login.abTest = d.abTest;
    login.cfgVersion = ServerData::version;
    login.channel = GF::pf;
    login.count = d.loginNum;
    login.gameVersion = SdkConfig::GameVersion;
    login.loginTime = d.loginTime;
    login.openId = d.openId;
    login.platform = GF::pf;
    login.uuid = uuid;
    ReportUtil::TrackLogin(&login);
}

void InstallAnalytics() {
    // An analytics bridge set earlier is kept, so one can be supplied before Install runs.
    if (!ReportUtil::bridge()) ReportUtil::bridge() = std::make_shared<BridgeAndroidAnalytics>();
    auto& e = ReportUtil::env();
    // Evaluated at each call, so a privacy refusal that comes after init still counts.
    e.started = [] { return SdkManager::Instance().init() && !SdkManager::Instance().privacyRefused(); };
    e.now = [] { return TimeUtil::GetTime(); };
    e.level = [] {
        return LocalLevelRecord{LocalData::LevelCurrent, LocalData::LevelMode, LocalData::LevelProgress,
                                LocalData::LevelReviveCount, LocalData::LevelStartTime};
    };
    e.resetLevel = [](int32_t level, const std::string& mode) { LocalData::ResetLevelData(level, mode); };
    e.setLevelProgress = [](int32_t p) { LocalData::SetLevelProgress(p); };
    e.setLevelReviveCount = [](int32_t c) { LocalData::SetLevelReviveCount(c); };
    e.setLeaveTime = [](int64_t t) { LocalData::SetLeaveTime(t); };
    e.setAccountId = [](const std::string& id) { AppData::SetAccountId(id); };
    e.gid = [] { return SdkConfig::Gid; };
    e.serverAdStart = [](const AdEventParam& p) { KRHttp::Instance().TrackAdStart(p.scene, p.positionTag); };
    e.serverAdCancel = [](const AdEventParam&) { KRHttp::Instance().TrackAdCancel(); };
    e.serverAdEnd = [](const AdEventParam& p) { KRHttp::Instance().TrackAdEnd(p.scene, p.positionTag); };
    // Reads the flag that markRegistered writes, so both must use the same storage key. Without a
    // bridge the answer is false and markRegistered stores nothing.
    e.hasRegistered = [] { return GF::bridge && GF::bridge->GetStorageSync<bool>("sdk_local_has_reg"); };
    e.markRegistered = [](const std::string& scene) {
        if (!GF::bridge) return;
        GF::bridge->SetStorageSync("sdk_local_has_reg", true);
        GF::bridge->SetStorageSync("sdk_local_scene", scene);
    };
    e.launchScene = [] { return KRUtil::GetLaunchOptionsSync().scene; };
    e.everyThreeMinutes = [](std::function<void()> fn) {
        // 180000 ms are three minutes. Without an agent no timer is set and fn is dropped.
        if (auto* agent = GF::agent.get())
            agent->AddTimer(180000, -1, TimerCallback{"tavik_leave_time", std::move(fn)});
    };
    SdkManagerHooks::reportInit = [] { SdkServices::OnConsent(); };
    SdkManagerHooks::reportEvent = [](const std::string& name, const engine::Json& p) {
        ReportUtil::ReportEvent(name, p);
    };
    SdkManagerHooks::setSuperProperties = [](const engine::Json& p) { ReportUtil::SetSuperProperties(p); };
    SdkManagerHooks::trackLogin = TrackLogin;
    SdkManagerHooks::dealMPConfig = [](const engine::Json& krmp) {
        SdkMpConfig::Instance()._dealMPConfig(krmp);
    };
}

void InstallBasics() {
    auto& b = BasicsProxy::env();
    b.now = [] { return TimeUtil::GetTime(); };
    b.dayStart = [](int64_t t) { return TimeUtil::GetDayStartTime(t); };
    // Changed base data goes back to SdkManager's archive; the basicsInit hook below brings the
    // saved text in.
    b.save = [](const engine::Json& changed) { SdkManager::Instance().SetBaseArchiveData(changed); };
    // Feeds the count that the levelRV rules in SdkMpConfig read and that a level start sets back
    // to 0.
    b.addLevelRvAd = [](int32_t n) { AppData::LevelRvAd += n; };
    b.eventNum = [](const std::string& k) { return LocalData::GetEventNum(k); };
    b.setEventNum = [](const std::string& k, int32_t v) { LocalData::SetEventNum(k, v); };
    SdkManagerHooks::basicsInit = [](const std::string& text, int regDay) {
        BasicsProxy::InitData(text, regDay);
    };
    // An empty optional says that the base data is not loaded yet, which differs from loaded data
    // without any counts.
    SdkManagerHooks::basicsTodayNum = []() -> std::optional<engine::Json> {
        if (!BasicsProxy::initialized()) return std::nullopt;
        return BasicsProxy::TodayNum();
    };
}

void InstallAds() {
    auto& a = Kivora::AdManager::Instance().env;
    a.createBanner = AdUnitFactory::CreateBannerAd;
    a.createInterstitial = AdUnitFactory::CreateInterstitialAd;
    a.createRewarded = AdUnitFactory::CreateRewardedVideoAd;
    a.screenSize = [] {
        if (!GF::bridge) return std::pair{0, 0};
        auto info = GF::bridge->GetSystemInfoSync();
        return std::pair{info.screenWidth, info.screenHeight};
    };
    // An empty optional means that no ad config has arrived; an arrived config may still give an
    // empty list. Any kind other than the two named here gets the rewarded video ids, so a new
    // kind needs its own line.
    a.configuredIds = [](const std::string& kind) -> std::optional<std::vector<std::string>> {
        if (!KRConfig::ad) return std::nullopt;
        if (kind == "bannerIds") return KRConfig::ad->bannerIds;
        if (kind == "interstitialIds") return KRConfig::ad->interstitialIds;
        return KRConfig::ad->rewardedVideoIds;
    };
    a.isTestAccount = [] { return ServerData::loginData && ServerData::loginData->isTest; };
    a.now = [] { return TimeUtil::GetTime(); };
    // Several ad timeouts can be pending at once, hence Unique and not one fixed name as for the
    // other timers here. Without an agent the timeout never fires.
    a.after = [](int ms, std::function<void()> fn) {
        if (auto* agent = GF::agent.get())
            agent->AddTimer(ms, 1, TimerCallback::Unique("tavik_ad_timeout", std::move(fn)));
    };
}

}  // namespace

void SdkServices::Install() {
    InstallAnalytics();
    InstallBasics();
    InstallAds();
    if (SdkManager::Instance().canLogin()) RegisterUploader();
}

void SdkServices::OnConsent() {
    // The uploader comes first, so it is already among the sinks when ReportUtil starts.
    RegisterUploader();
    ReportUtil::Init();
}

std::shared_ptr<KRTA> SdkServices::uploader() { return Uploader(); }

void SdkServices::Reset() {
    // The sinks hold a shared pointer of their own. Unless that entry goes too, the old uploader
    // would live on and a later registration would stand beside it.
    if (auto k = Uploader()) {
        auto& sinks = ReportUtil::Reports();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), std::static_pointer_cast<IReport>(k)),
                    sinks.end());
    }
    Uploader().reset();
}

void SdkServices::RegisterUploader() {
    // Install and OnConsent can both lead here; the first success stores the uploader and later
    // calls return. A call without a bridge stores nothing, so a later one can still succeed.
    if (Uploader() || !GF::bridge) return;
    auto settings = KrtaSettings::FromSdkSettings(GF::bridge->InitENV(), GF::bridge->env.USER_DATA_PATH);
    if (!settings) return;  // the upload stays idle
    // The ids are given as functions, not values, so an account id set after registration is still
    // picked up.
    KRTA::Identity id;
    id.now = [] { return TimeUtil::GetTime(); };
    id.deviceId = [] { return AppData::DistinctId(); };
    id.accountId = [] { return AppData::AccountId(); };
    id.newNonce = [] { return engine::Guid::NewText(); };
    id.debugLog = [](const std::string& t) { Logger::Debug(t); };
    auto krta = std::make_shared<KRTA>(std::move(*settings), std::move(id));
    Uploader() = krta;
    ReportUtil::Reports().push_back(krta);
    if (auto* agent = GF::agent.get()) {
        // The timer repeats every 100 ms and must not own the uploader: once the last shared
        // pointer is gone, lock gives null and the tick does nothing.
        std::weak_ptr<KRTA> weak = krta;
        agent->AddTimer(100, -1, TimerCallback{"tavik_krta_poll", [weak] {
                                                   if (auto k = weak.lock()) k->Poll();
                                               }});
    }
}

}  // namespace tavik
