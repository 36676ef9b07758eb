// The facade's analytics, platform, ad and remaining game-server operations.
#include "engine/render/RenderSettings.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/ReportUtil.h"
#include "sdk/core/Logger.h"
#include "sdk/facade/Tavik.h"
#include "sdk/manager/SdkManager.h"
#include "sdk/net/KRHttp.h"
#include "sdk/remote/SdkMpConfig.h"

namespace tavik {
namespace {

const ErrorInfo kNotStarted{-1, "sdk not initialized"};

bool Started() { return SdkManager::Instance().init(); }
void Api(const char* name) { Logger::Debug(std::string("[Tavik API] ") + name); }
Kivora::AdManager& Ads() { return Kivora::AdManager::Instance(); }

}  // namespace

void Tavik::TrackLevelStart(LevelStartEventParam* p) {
    Api("TrackLevelStart");
    if (Started()) SdkMpConfig::Instance().TrackLevelStart(p);
}
void Tavik::TrackLevelLose(LevelLoseEventParam* p) {
    Api("TrackLevelLose");
    if (Started()) SdkMpConfig::Instance().TrackLevelLose(p);
}
void Tavik::TrackLevelPass(LevelPassEventParam* p) {
    Api("TrackLevelPass");
    if (Started()) SdkMpConfig::Instance().TrackLevelPass(p);
}

// Analytics drops what comes before start-up by itself.
#define TAVIK_FORWARD(op, Param) \
    void Tavik::op(Param* p) {   \
        Api(#op);                \
        ReportUtil::op(p);       \
    }
TAVIK_FORWARD(TrackLevelQuit, LevelQuitEventParam)
TAVIK_FORWARD(TrackLevelReplay, LevelReplayEventParam)
TAVIK_FORWARD(TrackLevelRevive, LevelReviveEventParam)
TAVIK_FORWARD(TrackLevelProgress, LevelProgressEventParam)
TAVIK_FORWARD(TrackLevelPropUse, LevelPropUseEventParam)
TAVIK_FORWARD(TrackLevelOperate, LevelOperateEventParam)
TAVIK_FORWARD(TrackLoadComplete, LoadCompleteEventParam)
TAVIK_FORWARD(TrackGuideStart, GuideEventParam)
TAVIK_FORWARD(TrackGuideEnd, GuideEventParam)
TAVIK_FORWARD(TrackAdStart, AdEventParam)
TAVIK_FORWARD(TrackAdLoad, AdEventParam)
TAVIK_FORWARD(TrackAdLoadFail, AdErrorEventParam)
TAVIK_FORWARD(TrackAdShow, AdEventParam)
TAVIK_FORWARD(TrackAdShowFail, AdErrorEventParam)
TAVIK_FORWARD(TrackAdCancel, AdEventParam)
TAVIK_FORWARD(TrackAdEnd, AdEventParam)
TAVIK_FORWARD(TrackPurchasePull, PurchaseEventParam)
TAVIK_FORWARD(TrackPurchaseEnd, PurchaseEventParam)
TAVIK_FORWARD(TrackPurchaseDelivery, PurchaseEventParam)
TAVIK_FORWARD(TrackPurchaseFail, PurchaseEventParam)
#undef TAVIK_FORWARD

void Tavik::SetSuperProperties(const PropertyMap& map) {
    Api("SetSuperProperties");
    ReportUtil::SetSuperProperties(map);
}
void Tavik::ReportEvent(const std::string& name, const PropertyMap& map) {
    Api("ReportEvent");
    ReportUtil::ReportEvent(name, map);
}
void Tavik::TrackEvent(const std::string& name, const PropertyMap& map) {
    Api("TrackEvent");
    ReportUtil::TrackEvent(name, map);
}
void Tavik::ReportUserInfo(const std::string& setType, const PropertyMap& map) {
    Api("ReportUserInfo");
    ReportUtil::ReportUserInfo(setType, map);
}

AccountInfo Tavik::GetAccountInfoSync() {
    Api("GetAccountInfoSync");
    return Started() && GF::bridge ? GF::bridge->GetAccountInfoSync() : AccountInfo{};
}
void Tavik::VibrateShort(const std::optional<VibrateShortParam>& param) {
    Api("VibrateShort");
    if (!Started() || !GF::bridge) {
        if (param) Fail(*param, kNotStarted);
        return;
    }
    GF::bridge->VibrateShort(param);
}
void Tavik::VibrateLong(const std::optional<VibrateLongParam>& param) {
    Api("VibrateLong");
    if (!Started() || !GF::bridge) {
        if (param) Fail(*param, kNotStarted);
        return;
    }
    GF::bridge->VibrateLong(param);
}
void Tavik::SetSdkEvent(std::optional<SdkEventParam> param) {
    Api("SetSdkEventParam");
    SdkManager::Instance().SetSdkEvent(std::move(param));
}
std::string Tavik::GetChannel() {
    Api("GetChannel");
    return Started() && GF::bridge ? GF::bridge->GetChannel() : std::string();
}
SystemInfo Tavik::GetSystemInfoSync() {
    Api("GetSystemInfoSync");
    return Started() && GF::bridge ? GF::bridge->GetSystemInfoSync() : SystemInfo{};
}
void Tavik::GetFont(const std::function<void(const std::string&)>& action) {
    Api("GetFont");
    if (Started() && GF::bridge && GF::bridge->GetFont(action)) return;
    // The platform gives none: the engine's built-in font.
    if (action) action(engine::RenderSettings::kDefaultFontPath);
}
void Tavik::StorageLog(const char* op) { Api(op); }

void Tavik::SetUserInfo(const SetUserInfoParam& param) {
    Api("SetUserInfo");
    if (Started()) KRHttp::Instance().SetUserInfo(param);
}
void Tavik::GetGameConfig(const GetGameConfigParam& param) {
    Api("GetGameConfig");
    if (!Started()) return Fail(param, kNotStarted);
    SdkManager::Instance().GetGameConfig(param);
}
void Tavik::SetFeedGameData(const SetFeedGameDataParam& param) {
    Api("SetFeedGameData");
    if (Started()) KRHttp::Instance().SetFeedGameData(param);
}
void Tavik::GetProvinceData(const GetProvinceDataParam& param) {
    Api("GetProvinceData");
    if (!Started()) return Fail(param, kNotStarted);
    SdkManager::Instance().GetProvinceData(param);
}
void Tavik::GetProvinceRankData(const GetProvinceRankDataParam& param) {
    Api("GetProvinceRankData");
    if (!Started()) return Fail(param, kNotStarted);
    SdkManager::Instance().GetProvinceRankData(param);
}
void Tavik::SetProvinceRankData(const SetProvinceRankDataParam& param) {
    Api("SetProvinceRankData");
    if (Started()) KRHttp::Instance().SetProvinceRankData(param);
}

void Tavik::InitBannerAd(const std::optional<BannerAdInitParam>& param) {
    Api("InitBannerAd");
    if (Started()) Ads().InitBannerAd(param);
}
void Tavik::ShowBannerAd(const std::optional<BannerAdShowParam>& param) {
    Api("ShowBannerAd");
    if (Started()) Ads().ShowBannerAd(param);
}
void Tavik::HideBannerAd(const std::optional<BannerAdHideParam>& param) {
    Api("HideBannerAd");
    if (Started()) Ads().HideBannerAd(param);
}
void Tavik::InitInterstitialAd(const std::optional<InterstitialAdInitParam>& param) {
    Api("InitInterstitialAd");
    if (Started()) Ads().InitInterstitialAd(param);
}
// Shows go to the ad manager before start-up too: no unit exists, so it answers -1 and complete.
void Tavik::ShowInterstitialAd(const InterstitialAdShowParam& param) {
    Api("ShowInterstitialAd");
    Ads().ShowInterstitialAd(param);
}
void Tavik::InitRewardedVideoAd(const std::optional<RewardedAdInitParam>& param) {
    Api("InitRewardedVideoAd");
    if (Started()) Ads().InitRewardedVideoAd(param);
}
void Tavik::ShowRewardedVideoAd(const RewardedAdShowParam& param) {
    Api("ShowRewardedVideoAd");
    Ads().ShowRewardedVideoAd(param);
}
int Tavik::GetInterstitialAdStatus(const std::optional<std::string>& adUnitId) {
    Api("GetInterstitialAdStatus");
    return Ads().GetInterstitialAdStatus(adUnitId);
}
int Tavik::GetRewardedVideoAdStatus(const std::optional<std::string>& adUnitId) {
    Api("GetRewardedVideoAdStatus");
    return Ads().GetRewardedVideoAdStatus(adUnitId);
}
void Tavik::InterruptInterstitialAd(const std::optional<std::string>& adUnitId) {
    Api("InterruptInterstitialAd");
    Ads().InterruptInterstitialAd(adUnitId);
}
void Tavik::InterruptRewardedVideoAd(const std::optional<std::string>& adUnitId) {
    Api("InterruptRewardedVideoAd");
    Ads().InterruptRewardedVideoAd(adUnitId);
}
void Tavik::SetDefaultBannerAdUnitId(const std::string& adUnitId) {
    Api("SetDefaultBannerAdUnitId");
    Ads().DefaultBannerId = adUnitId;
}
void Tavik::SetDefaultInterstitialAdUnitId(const std::string& adUnitId) {
    Api("SetDefaultInterstitialAdUnitId");
    Ads().DefaultInterstitialId = adUnitId;
}
void Tavik::SetDefaultRewardedVideoAdUnitId(const std::string& adUnitId) {
    Api("SetDefaultRewardedVideoAdUnitId");
    Ads().DefaultRewardedVideoAdId = adUnitId;
}

}  // namespace tavik
