/*
 * Builds the POST for one upload attempt from the settings, a body, a time stamp and a nonce.
 * Build hands the same alias, time stamp and nonce to the headers and to Sign, because the
 * signature can only be checked against the values that travel with it.
 */
#include "sdk/upload/KrtaRequest.h"

#include <algorithm>
#include <array>

#include "sdk/upload/CryptoUtil.h"

namespace tavik {

std::string KrtaRequest::SignedMessage(const std::string& alias, int64_t timestamp,
                                       const std::string& nonce) {
    // The time stamp is sorted as text, not as a number: alias "shop", time stamp 1700 and nonce
    // "9f" give "1700", "9f", "shop".
    std::array<std::string, 3> parts{alias, std::to_string(timestamp), nonce};
    // UTF-8 byte order is code-point order, which the collector uses too.
    std::sort(parts.begin(), parts.end());
    return parts[0] + "\n" + parts[1] + "\n" + parts[2];
}

std::string KrtaRequest::Sign(const std::string& alias, int64_t timestamp, const std::string& nonce,
                              const std::string& key) {
    return CryptoUtil::GenHmacSha256(SignedMessage(alias, timestamp, nonce), key);
}

engine::HttpRequest KrtaRequest::Build(const KrtaSettings& settings, const std::string& body,
                                       int64_t timestamp, const std::string& nonce) {
    engine::HttpRequest r;
    r.method = engine::HttpMethod::Post;
    r.url = settings.endpoint;
    r.body = body;
    r.timeoutSeconds = settings.timeoutSeconds;
    r.headers = {{"Content-Type", "application/json"},
                 {"X-Project-Alias", settings.projectAlias},
                 {"X-Timestamp", std::to_string(timestamp)},
                 {"X-Nonce", nonce},
                 {"X-Sign", Sign(settings.projectAlias, timestamp, nonce, settings.appKey)}};
    return r;
}

}  // namespace tavik
