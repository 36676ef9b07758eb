#pragma once
#include "engine/host/JavaValue.h"
#include "sdk/analytics/AnalyticsBridge.h"

namespace tavik {

// The analytics half of the Android bridge: each event becomes a Java event object built by its builder
// class and goes to one static method of the maker's SDK with the current activity first. Every builder and
// boxed value is released once used, also when a Java call fails (the failure then goes on to the caller).
class BridgeAndroidAnalytics : public AnalyticsBridge {
  public:
    // A Java hash map of the entries Java can carry; null for no map.
    static engine::JavaValue Dict2Map(const PropertyMap& map);

    void TrackLevelStart(const LevelStartEventParam& p) override;
    void TrackLevelLose(const LevelLoseEventParam& p) override;
    void TrackLevelPass(const LevelPassEventParam& p) override;
    void TrackLevelQuit(const LevelQuitEventParam& p) override;
    void TrackLevelReplay(const LevelReplayEventParam& p) override;
    void TrackLevelRevive(const LevelReviveEventParam& p) override;
    void TrackLevelProgress(const LevelProgressEventParam& p) override;
    void TrackLevelPropUse(const LevelPropUseEventParam& p) override;
    void TrackLevelOperate(const LevelOperateEventParam& p) override;
    void SetSuperProperties(const PropertyMap& map) override;
    void ReportEvent(const std::string& name, const PropertyMap& map) override;
    void ReportUserInfo(const std::string& setType, const PropertyMap& map) override;
    void TrackEvent(const std::string& name, const PropertyMap& map) override;
    void TrackSdkInit(const SdkInitEventParam& p) override;
    void TrackLoadComplete(const LoadCompleteEventParam& p) override;
    void TrackRegister(const InnerRegisterEventParam& p) override;
    void TrackLogin(const InnerLoginEventParam& p) override;
    void TrackGuideStart(const GuideEventParam& p) override;
    void TrackGuideEnd(const GuideEventParam& p) override;
    void TrackAdStart(const AdEventParam& p) override;
    void TrackAdLoad(const AdEventParam& p) override;
    void TrackAdLoadFail(const AdErrorEventParam& p) override;
    void TrackAdShow(const AdEventParam& p) override;
    void TrackAdShowFail(const AdErrorEventParam& p) override;
    void TrackAdCancel(const AdEventParam& p) override;
    void TrackAdEnd(const AdEventParam& p) override;
    void TrackPurchasePull(const PurchaseEventParam& p) override;
    void TrackPurchaseEnd(const PurchaseEventParam& p) override;
    void TrackPurchaseDelivery(const PurchaseEventParam& p) override;
    void TrackPurchaseFail(const PurchaseEventParam& p) override;
};

}  // namespace tavik
