#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/analytics/EventParams.h"

namespace tavik {

// The level record analytics fills missing fields from (device-local state).
struct LocalLevelRecord {
    int32_t level = 0;
    std::string mode;
    int32_t progress = 0;
    int32_t reviveCount = 0;
    int64_t startTime = 0;
};

// What analytics reads and writes of the rest of the SDK; the SDK manager fills it at start-up.
struct ReportEnv {
    std::function<bool()> started;  // events before the SDK has started are dropped
    std::function<int64_t()> now;
    std::function<std::string(int64_t)> localDateText;  // "yyyy-MM-dd HH:mm:ss.fff" in the device's zone

    std::function<LocalLevelRecord()> level;
    std::function<void(int32_t, const std::string&)> resetLevel;
    std::function<void(int32_t)> setLevelProgress;
    std::function<void(int32_t)> setLevelReviveCount;
    std::function<void(int64_t)> setLeaveTime;
    std::function<void(const std::string&)> setAccountId;
    std::function<std::string()> gid;

    // The game server's ad hooks.
    std::function<void(const AdEventParam&)> serverAdStart;
    std::function<void(const AdEventParam&)> serverAdCancel;
    std::function<void(const AdEventParam&)> serverAdEnd;

    // Device storage and launch.
    std::function<bool()> hasRegistered;                     // "sdk_local_has_reg"
    std::function<void(const std::string&)> markRegistered;  // stores the flag and the first launch scene
    std::function<std::string()> launchScene;
    std::function<void(std::function<void()>)> everyThreeMinutes;  // the leave-time stamp timer
};

}  // namespace tavik
