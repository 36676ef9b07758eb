#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace tavik {

// Where and as whom the uploader sends. The key lives in memory only: it is never written to the store,
// never logged, and this record has no text form.
struct KrtaSettings {
    std::string endpoint;  // the collection address, "/v1/dc_api" included
    std::string projectAlias;
    std::string appKey;
    std::filesystem::path dataDir;  // where the batch store lives
    double timeoutSeconds = 10.0;   // per attempt ("requestTimeoutMs" of the settings)

    // From the SDK settings ("analyticsUrl", "krTaAppId", "krTaAppKey"): nothing, with an error line naming
    // the key, when one is missing or the address is neither https nor plain http to this machine.
    static std::optional<KrtaSettings> FromSdkSettings(const engine::Json& settings,
                                                       const std::filesystem::path& dataDir);
};

}  // namespace tavik
