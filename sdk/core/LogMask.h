#pragma once
#include <string>

#include "engine/core/Json.h"

namespace tavik {

// What the SDK's log lines may show of requests and replies: secrets ("token", a text "code", "device_id",
// "authorization", "krTaAppKey") masked, long texts cut, big objects and lists shortened.
class LogMask {
  public:
    static constexpr size_t kMaxText = 64;
    static constexpr size_t kMaxItems = 20;

    static engine::Json Json(const engine::Json& value);
    // A body as text: JSON is masked; anything else is cut.
    static std::string Text(const std::string& body);
    static std::string Cut(const std::string& text, size_t max = kMaxText);
    static bool IsSecretKey(const std::string& key);
};

}  // namespace tavik
