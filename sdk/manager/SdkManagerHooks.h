#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "sdk/core/SdkRecords.h"

namespace tavik {

// Where the SDK manager reaches analytics, the remote SDK section and the base counters. Each is empty
// until the module that serves it assigns it; an empty hook is skipped.
struct SdkManagerHooks {
    static inline std::function<void()> reportInit;  // analytics start-up after consent
    static inline std::function<void(const std::string& event, const engine::Json& properties)> reportEvent;
    static inline std::function<void(const engine::Json& properties)> setSuperProperties;
    static inline std::function<void(const LoginData& data, bool isNew)>
        trackLogin;  // register (when new), login
    static inline std::function<void(const engine::Json& krmp)> dealMPConfig;
    // The base section's text and the days since registration, once the archive is loaded.
    static inline std::function<void(const std::string& baseText, int regDay)> basicsInit;
    // The live today record of the base counters, when they hold one.
    static inline std::function<std::optional<engine::Json>()> basicsTodayNum;
};

}  // namespace tavik
