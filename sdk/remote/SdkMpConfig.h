#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "sdk/analytics/EventParams.h"
#include "sdk/state/KRConfig.h"

namespace tavik {

// The SDK manager's part that reads the remote "krmp" section (ad units, automatic-interstitial strategies,
// the rating prompt, forced updates, test accounts, the app id) and its three level events, which forward
// to analytics and then decide on an automatic interstitial and a rating prompt. Main thread only.
class SdkMpConfig {
  public:
    static SdkMpConfig& Instance();
    static void Reset();

    void TrackLevelStart(LevelStartEventParam* p);
    void TrackLevelLose(LevelLoseEventParam* p);
    void TrackLevelPass(LevelPassEventParam* p);

    // Throws ErrorInfo for a section whose parts have the wrong shape; the fetch that carried it then fails.
    void _dealMPConfig(const std::optional<engine::Json>& data);
    bool CheckIsDmpTest(const engine::Json& jo) const;
    void CheckAppId(const std::string& appId) const;
    void PrintTestMsg() const;

    const std::optional<InterstitialAdStrategy>& strategy() const { return _isStrategy; }

  private:
    void _dealAd(const engine::Json& ad);
    void _dealInterstitial(const engine::Json* interstitial);
    void _dealReview(const engine::Json* review);
    void _checkAppUpdate(const std::vector<std::string>& forceVer, const engine::Json* store);
    void _generateISStrategy();
    void _checkIS(const std::string& name);
    void _checkReview();
    std::optional<int> Threshold(const std::string& name);

    std::optional<InterstitialAdStrategy> _isStrategy;
    std::map<std::string, int32_t> _isEventNum;
};

}  // namespace tavik
