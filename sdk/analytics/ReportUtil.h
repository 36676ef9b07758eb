#pragma once
#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsBridge.h"
#include "sdk/analytics/IReport.h"
#include "sdk/analytics/ReportEnv.h"

namespace tavik {

// The SDK's single entry for analytics. Each event does its own bookkeeping, then (ad start, cancel and end)
// the game server's ad hooks, then the platform bridge, then every registered sink in list order. A failing
// bridge or sink is logged and the fan-out goes on; nothing reaches the caller. Before the SDK has started
// every operation does nothing. Records are filled in place: a field the caller left empty takes the
// stored level record's value.
class ReportUtil {
  public:
    static ReportEnv& env();
    static std::vector<std::shared_ptr<IReport>>& Reports();
    static std::shared_ptr<AnalyticsBridge>& bridge();
    static void Reset();  // no sinks, no bridge, a fresh environment (tests, engine reset)

    static void Init();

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
    static void ReportUserInfo(const std::string& setType, const PropertyMap& map);
    static void ReportEvent(const std::string& name, const PropertyMap& map);
    static void TrackEvent(const std::string& name, const PropertyMap& map);

    static void TrackLoadStart();
    static void TrackLoadComplete(LoadCompleteEventParam* p);
    static void TrackExitGame(const PropertyMap& map);
    static void TrackButtonClick(const std::string&) {}
    static void TrackPageStart(const std::string&, const std::string&) {}
    static void TrackPageEnd(const std::string&) {}

    static void TrackRegister(InnerRegisterEventParam* p);
    static void TrackLogin(InnerLoginEventParam* p);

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

    static int GetChannel() { return 201; }
    static void TrackOnline(const TimeEventParam* p);

  private:
    static void TrackSdkInit(const SdkInitEventParam& p);
};

}  // namespace tavik
