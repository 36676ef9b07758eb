#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "sdk/core/SdkRecords.h"

namespace tavik {

// What the game server answered.
class ServerData {
  public:
    static inline std::string token;
    static inline std::string version;
    static inline bool isActive = false;
    static inline std::optional<LoginData> loginData;
    static inline std::optional<engine::Json> gameConfig;

    // The device's attribution kind: the first non-zero one is kept for good.
    static int32_t Dmp();
    static void SetDmp(int32_t value);
    static void Reset();

  private:
    static inline int32_t _dmp = -1;
};

}  // namespace tavik
