#pragma once
#include <cstdint>
#include <string>

namespace tavik {

// The device's analytics identity and two per-run ad counters.
class AppData {
  public:
    static inline int64_t InterstitialAdTime = 0;
    static inline int32_t LevelRvAd = 0;

    static std::string AccountId();
    static void SetAccountId(const std::string& id);
    // The game id, "_" and a GUID, made once per device.
    static std::string DistinctId();
    static void Reset();

  private:
    static inline std::string _accountId;
    static inline std::string _distinctId;
};

}  // namespace tavik
