#pragma once
#include <cstdint>
#include <string>

#include "engine/net/HttpRequest.h"
#include "sdk/upload/KrtaSettings.h"

namespace tavik {

// One signed POST of a batch body. Each attempt gets its own time stamp and nonce, so its own signature.
class KrtaRequest {
  public:
    // The signed message: alias, time stamp and nonce sorted by code units and joined by line feeds.
    static std::string SignedMessage(const std::string& alias, int64_t timestamp, const std::string& nonce);
    static std::string Sign(const std::string& alias, int64_t timestamp, const std::string& nonce,
                            const std::string& key);
    static engine::HttpRequest Build(const KrtaSettings& settings, const std::string& body, int64_t timestamp,
                                     const std::string& nonce);
};

}  // namespace tavik
