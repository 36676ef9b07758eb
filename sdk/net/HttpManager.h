#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "sdk/core/Callbacks.h"
#include "sdk/net/HttpRes.h"

namespace tavik {

// The SDK's HTTP transport over the engine's client: one request per call, answered on the main thread
// in a later frame. Redirects are not followed (the token must not travel to another host) and a reply
// body is capped. A status of 400 or above, or a transport failure, fails with -1 and the client's text.
class HttpManager {
  public:
    static constexpr size_t kMaxBodyBytes = 1024 * 1024;
    static constexpr int kDefaultTimeoutMs = 10000;

    static HttpManager& Instance();

    void Post(const std::string& url, const engine::Json& param, const engine::Json& headers,
              OnSuccess<HttpRes> success, OnFail fail, OnComplete complete);
    void Post(const std::string& url, const std::string& body, const engine::Json& headers,
              OnSuccess<HttpRes> success, OnFail fail, OnComplete complete);
    void Get(const std::string& url, const engine::Json& headers, OnSuccess<HttpRes> success, OnFail fail,
             OnComplete complete);

    void SetTimeoutMs(int ms) { timeoutMs_ = ms > 0 ? ms : kDefaultTimeoutMs; }
    int timeoutMs() const { return timeoutMs_; }

  private:
    void Send(bool post, const std::string& url, const std::optional<std::string>& body,
              const engine::Json& headers, OnSuccess<HttpRes> success, OnFail fail, OnComplete complete);
    int timeoutMs_ = kDefaultTimeoutMs;
};

}  // namespace tavik
