/*
 * Gives analytics receivers one interface of empty virtual methods, so a sink overrides just the
 * events it wants. ReportUtil calls these methods synchronously, after it has filled in the event
 * record, and catches what an override throws. The platform bridge is called through the same
 * interface, ahead of the sinks.
 */
#pragma once
#include <string>

#include "sdk/analytics/EventParams.h"

namespace tavik {

// An analytics sink. ReportUtil hands every event to each registered sink after the platform bridge;
// an operation a sink has no use for keeps its empty body.
class IReport {
  public:
    // Sinks are held and released as shared_ptr<IReport>, so destruction has to work through the
    // base type.
    virtual ~IReport() = default;

    // The reference points at the caller's record or at a local of the reporting method, so an
    // override that needs it later must copy it.
    virtual void TrackLevelStart(const LevelStartEventParam&) {}
    virtual void TrackLevelLose(const LevelLoseEventParam&) {}
    virtual void TrackLevelPass(const LevelPassEventParam&) {}
    virtual void TrackLevelQuit(const LevelQuitEventParam&) {}
    virtual void TrackLevelReplay(const LevelReplayEventParam&) {}
    virtual void TrackLevelRevive(const LevelReviveEventParam&) {}
    virtual void TrackLevelProgress(const LevelProgressEventParam&) {}
    virtual void TrackLevelPropUse(const LevelPropUseEventParam&) {}
    virtual void TrackLevelOperate(const LevelOperateEventParam&) {}
    virtual void SetSuperProperties(const PropertyMap&) {}
    virtual void ReportEvent(const std::string&, const PropertyMap&) {}
    virtual void ReportUserInfo(const std::string&, const PropertyMap&) {}
    virtual void TrackSdkInit(const SdkInitEventParam&) {}
    // The one event passed by pointer: ReportUtil forwards it unchecked, so an override must
    // handle null.
    virtual void TrackOnline(const TimeEventParam*) {}
    virtual void TrackLoadStart() {}
    virtual void TrackLoadComplete(const LoadCompleteEventParam&) {}
    virtual void TrackExitGame(const PropertyMap&) {}
    // Sinks get this after the set-once user properties of the registration, the bridge before
    // them.
    virtual void TrackRegister(const InnerRegisterEventParam&) {}
    virtual void TrackLogin(const InnerLoginEventParam&) {}
    virtual void TrackGuideStart(const GuideEventParam&) {}
    virtual void TrackGuideEnd(const GuideEventParam&) {}
    virtual void TrackAdStart(const AdEventParam&) {}
    virtual void TrackAdLoad(const AdEventParam&) {}
    virtual void TrackAdLoadFail(const AdErrorEventParam&) {}
    virtual void TrackAdShow(const AdEventParam&) {}
    virtual void TrackAdShowFail(const AdErrorEventParam&) {}
    virtual void TrackAdCancel(const AdEventParam&) {}
    virtual void TrackAdEnd(const AdEventParam&) {}
    virtual void TrackPurchasePull(const PurchaseEventParam&) {}
    virtual void TrackPurchaseEnd(const PurchaseEventParam&) {}
    virtual void TrackPurchaseDelivery(const PurchaseEventParam&) {}
    virtual void TrackPurchaseFail(const PurchaseEventParam&) {}
};

}  // namespace tavik
