#pragma once
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace tavik {

// The SDK's start-up settings (a JSON object): "gid", "serverUrl", "cdnUrl", "configUrl", "version",
// "debug", "jumpWX", "loggerLevel", "oldReport", "krTaAppId", "krTaAppKey", "requestTimeoutMs",
// "useArchive". Addresses must be https; plain http is allowed to 127.0.0.1, ::1 and localhost only.
class SdkSettings {
  public:
    static constexpr int kDefaultTimeoutMs = 10000;

    // The first problem, naming its key ("serverUrl: ..."), or nullopt for usable settings.
    static std::optional<std::string> Validate(const engine::Json& settings);
    // Reads and validates a file; the error names the file or the key.
    static std::optional<engine::Json> Load(const std::string& path, std::string* error);
    static bool IsAllowedUrl(const std::string& url);
    static bool IsValidGid(const std::string& gid);
};

}  // namespace tavik
