#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpResponse.h"
#include "sdk/analytics/IReport.h"
#include "sdk/upload/KrtaBatchStore.h"
#include "sdk/upload/KrtaSettings.h"

namespace tavik {

// The SDK's own analytics sink: each event becomes a small record, kept in a lasting store the moment it
// is queued; one second after the last event the waiting records become one batch body, which is sent
// signed and kept until the collector acknowledges it. Batches go one at a time, oldest first (those of
// earlier runs first). A transport failure, a 5xx, 408 or 429 sends the same body again after 5 s,
// doubling up to 5 min, each attempt with a fresh time stamp, nonce and signature; any other 4xx drops the
// batch with an error line.
class KRTA : public IReport {
  public:
    static constexpr int64_t kDebounceMs = 1000;
    static constexpr int64_t kFirstRetryMs = 5000;
    static constexpr int64_t kMaxRetryMs = 300000;

    struct Identity {
        std::function<int64_t()> now;                      // the SDK's clock, ms
        std::function<std::string()> deviceId;             // "device_id" of each body
        std::function<std::string()> accountId;            // "openid", left out when empty
        std::function<std::string()> newNonce;             // a new GUID text per attempt
        std::function<void(const std::string&)> debugLog;  // the SDK's debug-level log
    };

    KRTA(KrtaSettings settings, Identity identity);
    ~KRTA() override;
    KRTA(const KRTA&) = delete;
    KRTA& operator=(const KRTA&) = delete;

    // Runs the debounce and the retries; called once a frame.
    void Poll();
    // The run is ending: no new upload starts (one on its way may still land), so nothing is sent that
    // the exit could cut off before its answer. What waits stays stored for the next run.
    void StopSending() { stopped_ = true; }

    // Built once per batch, before any attempt.
    std::string BuildBody(const std::deque<engine::Json>& events) const;

    const KrtaBatchStore& store() const { return store_; }
    bool requestInFlight() const { return inFlight_; }
    // Uploads of every sink still waiting for their answer (the app lets them land before it exits).
    static int uploadsInFlight() { return uploadsInFlight_; }
    int64_t retryDelayMs() const { return backoffMs_; }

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
    void TrackSdkInit(const SdkInitEventParam& p) override;
    void TrackOnline(const TimeEventParam* p) override;
    void TrackLoadComplete(const LoadCompleteEventParam& p) override;
    void TrackRegister(const InnerRegisterEventParam& p) override;
    void TrackLogin(const InnerLoginEventParam& p) override;
    void TrackGuideStart(const GuideEventParam& p) override;
    void TrackGuideEnd(const GuideEventParam& p) override;
    void TrackAdStart(const AdEventParam& p) override;
    void TrackAdLoad(const AdEventParam& p) override;
    void TrackAdLoadFail(const AdErrorEventParam& p) override;
    void TrackAdCancel(const AdEventParam& p) override;
    void TrackAdEnd(const AdEventParam& p) override;

  private:
    static inline int uploadsInFlight_ = 0;
    void _reportEvent(const std::string& name, PropertyMap properties, const PropertyMap& extra);
    void _report(const std::string& eventId, PropertyMap properties);
    void _dealReport();
    void SendFront();
    void OnReply(const std::string& body, const engine::HttpResponse& response);
    double AdDuration() const;
    PropertyMap AdProps(const AdEventParam& p, const char* action, bool withDuration) const;

    KrtaSettings settings_;
    Identity id_;
    KrtaBatchStore store_;
    int64_t _adTime = 0;
    PropertyMap _superProperties = PropertyMap::object();
    std::optional<int64_t> debounceAt_;
    int64_t retryAt_ = 0;
    int64_t backoffMs_ = 0;
    bool inFlight_ = false;
    bool stopped_ = false;
    std::shared_ptr<KRTA*> self_;  // replies check it, so one that lands after the sink is gone does nothing
};

}  // namespace tavik
