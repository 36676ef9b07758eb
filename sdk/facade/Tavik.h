#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "sdk/ads/AdRecords.h"
#include "sdk/analytics/EventParams.h"
#include "sdk/analytics/EventType.h"
#include "sdk/bridge/GF.h"
#include "sdk/core/SdkRecords.h"
#include "sdk/pay/PayRecords.h"

namespace tavik {

// The SDK's public facade. Before start-up, requests with a fail callback fail at once (before
// returning) with code -1, and writes and analytics are dropped; once started, each operation goes to the
// SDK manager.
class Tavik {
  public:
    static void InitSdk(std::optional<SdkInitParam> param = std::nullopt);
    static bool IsStarted();
    static void GetPersonRankData(const GetPersonRankDataParam& option);
    static void SetPersonRankData(const SetPersonRankDataParam& option);
    static void InnerRequest(const InnerRequestParam& param);
    static void GetArchiveData(const GetArchiveDataParam& param);
    static void SetArchiveData(const engine::Json& data);
    static void GetLoginData(const GetLoginDataParam& param);

    // Level and game analytics.
    static void TrackLevelStart(LevelStartEventParam* p);
    static void TrackLevelLose(LevelLoseEventParam* p);
    static void TrackLevelPass(LevelPassEventParam* p);
    static void TrackLevelQuit(LevelQuitEventParam* p);
    static void TrackLevelReplay(LevelReplayEventParam* p);
    static void TrackLevelRevive(LevelReviveEventParam* p);
    static void TrackLevelProgress(LevelProgressEventParam* p);
    static void TrackLevelPropUse(LevelPropUseEventParam* p);
    static void TrackLevelOperate(LevelOperateEventParam* p);
    static void SetSuperProperties(const PropertyMap& map);
    static void ReportEvent(const std::string& name, const PropertyMap& map);
    static void TrackEvent(const std::string& name, const PropertyMap& map);
    static void ReportUserInfo(const std::string& setType, const PropertyMap& map);
    static void TrackLoadComplete(LoadCompleteEventParam* p);
    static void TrackGuideStart(GuideEventParam* p);
    static void TrackGuideEnd(GuideEventParam* p);
    static void TrackAdStart(AdEventParam* p);
    static void TrackAdLoad(AdEventParam* p);
    static void TrackAdLoadFail(AdErrorEventParam* p);
    static void TrackAdShow(AdEventParam* p);
    static void TrackAdShowFail(AdErrorEventParam* p);
    static void TrackAdCancel(AdEventParam* p);
    static void TrackAdEnd(AdEventParam* p);
    static void TrackPurchasePull(PurchaseEventParam* p);
    static void TrackPurchaseEnd(PurchaseEventParam* p);
    static void TrackPurchaseDelivery(PurchaseEventParam* p);
    static void TrackPurchaseFail(PurchaseEventParam* p);

    // Platform services.
    static AccountInfo GetAccountInfoSync();
    static void VibrateShort(const std::optional<VibrateShortParam>& param);
    static void VibrateLong(const std::optional<VibrateLongParam>& param);
    static void SetSdkEvent(std::optional<SdkEventParam> param);
    static std::string GetChannel();
    static SystemInfo GetSystemInfoSync();
    static void GetFont(const std::function<void(const std::string&)>& action);
    template <class T>
    static void SetStorageSync(const std::string& key, const T& value) {
        StorageLog("SetStorageSync");
        if (GF::bridge) GF::bridge->SetStorageSync(key, value);
    }
    template <class T>
    static T GetStorageSync(const std::string& key) {
        StorageLog("GetStorageSync");
        return GF::bridge ? GF::bridge->GetStorageSync<T>(key) : T{};
    }

    // Game server.
    static void SetUserInfo(const SetUserInfoParam& param);
    static void GetGameConfig(const GetGameConfigParam& param);
    static void SetFeedGameData(const SetFeedGameDataParam& param);
    static void GetProvinceData(const GetProvinceDataParam& param);
    static void GetProvinceRankData(const GetProvinceRankDataParam& param);
    static void SetProvinceRankData(const SetProvinceRankDataParam& param);

    // Ads.
    static void InitBannerAd(const std::optional<BannerAdInitParam>& param);
    static void ShowBannerAd(const std::optional<BannerAdShowParam>& param);
    static void HideBannerAd(const std::optional<BannerAdHideParam>& param);
    static void InitInterstitialAd(const std::optional<InterstitialAdInitParam>& param);
    static void ShowInterstitialAd(const InterstitialAdShowParam& param);
    static void InitRewardedVideoAd(const std::optional<RewardedAdInitParam>& param);
    static void ShowRewardedVideoAd(const RewardedAdShowParam& param);
    static int GetInterstitialAdStatus(const std::optional<std::string>& adUnitId);
    static int GetRewardedVideoAdStatus(const std::optional<std::string>& adUnitId);
    static void InterruptInterstitialAd(const std::optional<std::string>& adUnitId);
    static void InterruptRewardedVideoAd(const std::optional<std::string>& adUnitId);
    static void SetDefaultBannerAdUnitId(const std::string& adUnitId);
    static void SetDefaultInterstitialAdUnitId(const std::string& adUnitId);
    static void SetDefaultRewardedVideoAdUnitId(const std::string& adUnitId);

    // Purchases. A missing argument throws an ErrorInfo (-1) to the caller; no callback runs.
    static void QueryProductDetail(const std::optional<QueryProductDetailParam>& param);
    static void QueryFailOrder(const std::optional<QueryOrderParam>& param);
    static void Pay(const std::optional<PayParam>& param);
    static void ConsumeOrder(const std::optional<ConsumeParam>& param);
    static void RestoreOrder(const std::optional<QueryOrderParam>& param);

    // How many requests went to a game server; tests read it.
    static int sentCount();
    // Game-server requests and analytics uploads still on their way (the app lets them finish before it exits).
    static int pendingRequests();
    // The app is about to exit: analytics start no new upload, so the exit waits only for those on their
    // way and leaves the rest stored for the next run.
    static void BeginExit();

  private:
    static void StorageLog(const char* op);
};

}  // namespace tavik
