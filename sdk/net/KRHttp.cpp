/*
 * Carries a game-server call from route to callback. Req checks the route and, when an earlier
 * reply reported a lost login, goes through Login before Send. Send merges the envelope with the
 * caller's data, posts it through HttpManager and turns the reply into text for ok or an ErrorInfo
 * for fail. Replies also feed shared state: they adjust the clock, and codes 4006 and 4007 clear
 * the token and raise the flag that Req reads. The base address and token are read at the moment
 * of sending, so they must be set by then.
 */
#include "sdk/net/KRHttp.h"

#include <cctype>
#include <limits>
#include <memory>
#include <random>

#include "engine/core/Log.h"
#include "sdk/core/LogMask.h"
#include "sdk/core/Logger.h"
#include "sdk/core/SafeJson.h"
#include "sdk/core/TimeUtil.h"
#include "sdk/net/HttpManager.h"
#include "sdk/state/SdkConfig.h"
#include "sdk/state/ServerData.h"

namespace tavik {
namespace {

// The SDK's own random source, so requests never disturb the game's seeded one.
int RequestNonce() {
    static std::mt19937 rng{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 999)(rng);
}

// Null data becomes an empty text and a string loses its JSON quotes; other values are passed on
// as JSON text for the caller to parse.
std::string DataText(const engine::Json& data) {
    if (data.is_null()) return {};
    if (data.is_string()) return data.get<std::string>();
    return data.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::string Masked(const engine::Json& j) {
    return LogMask::Json(j).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace

KRHttp& KRHttp::Instance() {
    static KRHttp instance;
    return instance;
}

// Returns the client to its start state, except for sent_, which goes on counting.
void KRHttp::Reset() {
    auto& k = Instance();
    k.HttpURL.clear();
    k.CdnURL.clear();
    k.ConfigURL.clear();
    k._saveData = engine::Json::object();
    k._saveErrorKey.clear();
    k._saveWaitKey.clear();
    k._canSave = false;
    k.reloginNeeded_ = false;
    k._jlAdData.reset();
    inFlight_ = 0;
    _localKeys.reset();
}

bool KRHttp::IsValidRoute(const std::string& router) {
    if (router.empty() || router.front() == '/' || router.find("..") != std::string::npos) return false;
    // The route is appended to HttpURL as it stands, so characters that could begin a query or a
    // fragment are kept out: list?id=1 is refused.
    for (unsigned char c : router)
        if (!(std::isalnum(c) || c == '_' || c == '-' || c == '/')) return false;
    return true;
}

void KRHttp::Req(const std::string& router, const engine::Json& data, const engine::Json& header, TextDone ok,
                 OnFail fail) {
    if (!IsValidRoute(router)) {
        Logger::Error("网络请求路由无效, router= " + LogMask::Cut(router));
        if (fail) fail(ErrorInfo(-1, "路由无效"));
        return;
    }
    // After an expired or replaced login, sign in again before anything else goes out.
    if (reloginNeeded_ && router != Routers::Login && router != Routers::LoginForeign) {
        // The login routes skip this branch, as Login's own request must not start another login.
        // The arguments are copied into the callback because they must outlive Req, and the call
        // is sent from Login's success callback alone.
        Login([this, router, data, header, ok,
               fail](const LoginData&) { Send(router, data, header, ok, fail); },
              fail);
        return;
    }
    Send(router, data, header, std::move(ok), std::move(fail));
}

void KRHttp::Send(const std::string& router, const engine::Json& data, const engine::Json& header,
                  TextDone ok, OnFail fail) {
    engine::Json param = engine::Json::object();
    const std::string version = ServerData::version.empty() ? SdkConfig::CfgVersion : ServerData::version;
    param["v"] = version;
    param["version"] = version;
    const int64_t reqTime = TimeUtil::GetSystemTime();
    param["gid"] = SdkConfig::Gid;
    param["reqId"] = std::to_string(reqTime) + "_" + std::to_string(RequestNonce());
    // Caller keys are merged last and win: ReportAd sends its own "v" and "version" in place of
    // the ones above.
    if (data.is_object())
        for (auto it = data.begin(); it != data.end(); ++it) param[it.key()] = *it;
    const std::string url = HttpURL + "/" + router;
    engine::Json headers = engine::Json::object();
    headers["content-type"] = "application/json";
    if (!ServerData::token.empty()) headers["authorization"] = ServerData::token;
    if (header.is_object())
        for (auto it = header.begin(); it != header.end(); ++it) headers[it.key()] = *it;

    // One request leaves the in-flight count once, also when its reply handler fails into the fail path.
    auto counted = std::make_shared<bool>(true);
    // Both reply lambdas hold a copy of settle, so the flag sits behind a shared pointer. If ok
    // throws, HttpManager calls onFail after onReply has already settled, and a plain decrement
    // would then count the request twice.
    auto settle = [counted] {
        if (*counted) --inFlight_;
        *counted = false;
    };
    auto onReply = [this, router, param, reqTime, ok, fail, settle](const HttpRes& res) {
        settle();
        engine::Json body;
        try {
            body = SafeJson::Parse(res.data);
        } catch (const ErrorInfo&) {
            body = nullptr;
        }
        if (!body.is_object() || !body.contains("code")) {
            Logger::Log(engine::FormatText("网络请求错误，返回数据为空, router= {0}, params= {1}",
                                           {router, Masked(param)}));
            if (fail) fail(ErrorInfo(-1, "返回数据为空"));
            return;
        }
        std::optional<int32_t> code;
        std::optional<int64_t> stamp;
        try {
            code = SafeJson::Int32(body, "code");
            stamp = SafeJson::Int(body, "timestamp");
        } catch (const ErrorInfo& e) {
            Logger::Log(
                engine::FormatText("网络请求返回格式错误, router= {0}, errMsg= {1}", {router, e.errMsg}));
            if (fail) fail(e);
            return;
        }
        if (!code) {
            if (fail) fail(ErrorInfo(-1, "返回数据为空"));
            return;
        }
        // Clock re-sync; a stamp that cannot be a time is ignored.
        if (stamp && *stamp > 0 && *stamp < std::numeric_limits<int64_t>::max() / 1000 - 1) {
            // The estimate is the server's stamp plus the whole round trip. A stamp of 50, with
            // the request sent at 1000 and answered at 1300, gives 50000 + 300 = 50300. The clock
            // is changed when it is behind that or more than 2000 ms ahead; 51000 would stay.
            const int64_t est = *stamp * 1000 + (TimeUtil::GetSystemTime() - reqTime);
            const int64_t d = TimeUtil::GetTime() - est;
            if (d < 0 || d > 2000) TimeUtil::UpdateServerTime(est);
        }
        if (*code == 1) {
            // A null "data" passes this test and reaches ok as an empty text; an absent one is a
            // failure.
            if (!body.contains("data")) {
                Logger::Log(engine::FormatText("网络请求错误，返回数据为空, router= {0}, params= {1}",
                                               {router, Masked(param)}));
                if (fail) fail(ErrorInfo(-1, "返回数据为空"));
                return;
            }
            Logger::Log(engine::FormatText("网络请求成功, route= {0}, params= {1}, data= {2}",
                                           {router, Masked(param), LogMask::Text(res.data)}));
            if (ok) ok(DataText(body["data"]));
            return;
        }
        if (*code == 4006 || *code == 4007) {
            Logger::Log("您的登录已过期或在其它地点登录");
            // This request still fails below with its code and is not repeated here; the next Req
            // outside the login routes signs in first.
            ServerData::token.clear();
            reloginNeeded_ = true;
        }
        std::string msg = "网络请求错误";
        const auto m = body.find("msg");
        if (m != body.end() && m->is_string()) msg = LogMask::Cut(m->get<std::string>(), 200);
        Logger::Log(
            engine::FormatText("网络请求返回错误, router= {0}, params= {1}, errCode= {2}, errMsg= {3}",
                               {router, Masked(param), std::to_string(*code), msg}));
        if (fail) fail(ErrorInfo(*code, msg));
    };
    auto onFail = [router, param, fail, settle](const ErrorInfo& e) {
        settle();
        Logger::Log(engine::FormatText("网络请求错误, router= {0}, params= {1}, errCode= {2}, errMsg= {3}",
                                       {router, Masked(param), std::to_string(e.errCode), e.errMsg}));
        if (fail) fail(e);
    };
    ++sent_;
    ++inFlight_;
    HttpManager::Instance().Post(url, param, headers, std::move(onReply), std::move(onFail), nullptr);
}

}  // namespace tavik
