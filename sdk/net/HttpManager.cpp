/*
 * Turns a Post or Get into one engine request and hands the reply to the callbacks. The public
 * calls differ in how they form the body and all end in Send, which copies in the current timeout,
 * the fixed limits and the headers. The callbacks move into the reply handler, so they outlive the
 * call that passed them. A timeout change affects later requests, not those already sent.
 */
#include "sdk/net/HttpManager.h"

#include "engine/net/HttpClient.h"
#include "sdk/state/TestData.h"

namespace tavik {
namespace {

// The last two pieces of the address joined by "/": the key of the per-route test counters.
std::string RouteKey(const std::string& url) {
    const auto last = url.rfind('/');
    // The test for 0 also guards last - 1 below, which would wrap round to npos. An address ending
    // in /game/login gives "game/login".
    if (last == std::string::npos || last == 0) return url;
    const auto before = url.rfind('/', last - 1);
    return before == std::string::npos ? url : url.substr(before + 1);
}

std::string HeaderText(const engine::Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

HttpManager& HttpManager::Instance() {
    static HttpManager instance;
    return instance;
}

void HttpManager::Post(const std::string& url, const engine::Json& param, const engine::Json& headers,
                       OnSuccess<HttpRes> success, OnFail fail, OnComplete complete) {
    // Invalid UTF-8 in a value is written as the replacement character; the default handler would
    // throw here, before the request is made.
    Send(true, url, param.dump(-1, ' ', false, engine::Json::error_handler_t::replace), headers,
         std::move(success), std::move(fail), std::move(complete));
}

void HttpManager::Post(const std::string& url, const std::string& body, const engine::Json& headers,
                       OnSuccess<HttpRes> success, OnFail fail, OnComplete complete) {
    Send(true, url, body, headers, std::move(success), std::move(fail), std::move(complete));
}

void HttpManager::Get(const std::string& url, const engine::Json& headers, OnSuccess<HttpRes> success,
                      OnFail fail, OnComplete complete) {
    Send(false, url, std::nullopt, headers, std::move(success), std::move(fail), std::move(complete));
}

void HttpManager::Send(bool post, const std::string& url, const std::optional<std::string>& body,
                       const engine::Json& headers, OnSuccess<HttpRes> success, OnFail fail,
                       OnComplete complete) {
    if (TestData::TavikTest) ++TestData::NetTimes[RouteKey(url)];
    engine::HttpRequest req;
    req.method = post ? engine::HttpMethod::Post : engine::HttpMethod::Get;
    req.url = url;
    if (body) req.body = *body;
    req.timeoutSeconds = timeoutMs_ / 1000.0;
    req.followRedirects = false;
    req.maxBodyBytes = kMaxBodyBytes;
    // A null value leaves its header out; values other than text go as their JSON text, so the
    // number 5 becomes "5".
    if (headers.is_object())
        for (auto it = headers.begin(); it != headers.end(); ++it)
            if (!it->is_null()) req.headers.emplace_back(it.key(), HeaderText(*it));
    engine::HttpClient::Get().Send(
        std::move(req), [success = std::move(success), fail = std::move(fail),
                         complete = std::move(complete)](const engine::HttpResponse& r) {
            // With redirects off, a 302 that comes without an error text counts as success and
            // reaches the handler with its own status.
            if (r.error.empty() && r.status < 400) {
                HttpRes res{r.status, r.body, {}};
                for (const auto& [k, v] : r.headers) res.header.emplace(k, v);
                // A reply the handler cannot use still settles the request, once, as a failure.
                try {
                    // The handler may have done part of its work when it throws, so success and
                    // fail can both run for one request.
                    if (success) success(res);
                } catch (const ErrorInfo& e) {
                    if (fail) fail(e);
                } catch (const std::exception& e) {
                    if (fail) fail(ErrorInfo(-1, e.what()));
                }
            } else if (fail) {
                fail(ErrorInfo(-1, r.error.empty() ? "HTTP status " + std::to_string(r.status) : r.error));
            }
            if (complete) complete();
        });
}

}  // namespace tavik
