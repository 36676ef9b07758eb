#include "engine/crypto/Guid.h"
#include "sdk/bridge/GF.h"
#include "sdk/core/Logger.h"
#include "sdk/core/SafeJson.h"
#include "sdk/core/TimeUtil.h"
#include "sdk/net/KRHttp.h"
#include "sdk/net/KRUtil.h"
#include "sdk/net/ReplyFields.h"
#include "sdk/state/SdkConfig.h"
#include "sdk/state/SdkStorage.h"
#include "sdk/state/ServerData.h"
#include "sdk/state/TestData.h"

namespace tavik {
namespace {

// The whole number of a version's second dotted part; a missing or non-numeric part fails.
int AbTest(const std::string& version) {
    const auto a = version.find('.');
    if (a == std::string::npos) throw ErrorInfo(-1, "版本号无效: " + version);
    const auto b = version.find('.', a + 1);
    const std::string part = version.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos)
        throw ErrorInfo(-1, "版本号无效: " + version);
    return std::stoi(part);
}

std::string SecondPart(const std::string& version) {
    const auto a = version.find('.');
    if (a == std::string::npos) return {};
    const auto b = version.find('.', a + 1);
    return version.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

// A version from the server goes into addresses: digits and dots only.
std::string CleanVersion(const std::string& v) {
    std::string out;
    for (char c : v)
        if ((c >= '0' && c <= '9') || c == '.') out += c;
    return out.substr(0, 32);
}

// Seconds from the server as milliseconds, or the SDK clock when missing, below 1 or absurd.
int64_t StampMs(const engine::Json& reply, const char* key) {
    const auto s = SafeJson::Int(reply, key);
    if (s && *s >= 1 && *s < int64_t{1} << 40) return *s * 1000;
    return TimeUtil::GetTime();
}

bool IsForeign() { return SdkConfig::Gid.rfind("hgg_", 0) == 0 || SdkConfig::Gid.rfind("hios_", 0) == 0; }

}  // namespace

LoginData KRHttp::GetLocalLoginData() {
    auto& s = SdkStorage();
    const int64_t now = TimeUtil::GetTime();
    const int32_t n = s.GetStorageSync<int32_t>("tavik_login_num");
    const int64_t r = s.GetStorageSync<int64_t>("tavik_reg_time");
    if (r == 0) s.SetStorageSync("tavik_reg_time", now);
    int32_t d = s.GetStorageSync<int32_t>("tavik_login_day");
    const int64_t t = s.GetStorageSync<int64_t>("tavik_login_time");
    if (t == 0 || !TimeUtil::IsSameDay(now, t)) {
        ++d;
        s.SetStorageSync("tavik_login_day", d);
        s.SetStorageSync("tavik_login_time", now);
    }
    s.SetStorageSync("tavik_login_num", n + 1);
    ServerData::version = SdkConfig::CfgVersion;
    LoginData data;
    data.loginTime = now;
    data.regTime = r == 0 ? now : r;
    data.userId = "-1";
    data.isNew = r == 0;
    data.loginNum = n + 1;
    data.loginDay = d;
    data.cfgVersion = ServerData::version;
    try {
        data.abTest = AbTest(ServerData::version);
    } catch (const ErrorInfo&) {
        data.abTest = 0;
    }
    return data;
}

void KRHttp::Login2Pf(std::function<void(const LoginResult&)> ok, OnFail fail) {
#ifdef VANDRA_DEBUG_TOOLS
    // A fixed code for QA logins; release builds never send one.
    if (!TestData::TestLoginCode.empty()) {
        ok(LoginResult{TestData::TestLoginCode, 0, "kr"});
        return;
    }
#endif
    LoginParam p;
    p.pf = "device";
    p.success = [ok](const LoginResult& result) {
        LoginResult r = result;
        if (r.pf == "Editor") {
            r.pf = "kr";
            auto& s = SdkStorage();
            r.code = s.GetStorageSync<std::string>("tavik_login_code");
            if (r.code.empty()) {
                r.code = "Test_" + engine::Guid::NewCompact();
                s.SetStorageSync("tavik_login_code", r.code);
            }
        }
        ok(r);
    };
    p.fail = std::move(fail);
    SdkStorage().Login(p);
}

void KRHttp::Login(std::function<void(const LoginData&)> ok, OnFail fail) {
    if (!SdkConfig::Network) {
        ok(GetLocalLoginData());
        return;
    }
    Login2Pf([this, ok, fail](const LoginResult& r) { LoginWith(r, ok, fail); }, fail);
}

void KRHttp::LoginWith(const LoginResult& r, std::function<void(const LoginData&)> ok, OnFail fail) {
    const bool foreign = IsForeign();
    const auto launch = KRUtil::GetLaunchOptionsSync();
    engine::Json req = engine::Json::object();
    req["gid"] = SdkConfig::Gid;
    req["pf"] = foreign ? std::string("kr") : r.pf;
    if (foreign)
        req["device_id"] = r.code;
    else
        req["code"] = r.code;
    if (!foreign && r.pf == "ks") req["is_old"] = r.is_old;
    const auto account = SdkStorage().GetAccountInfoSync();
    req["ad_param"] =
        engine::Json{{"advertiser_id", launch.advertiser_id},
                     {"channel", launch.etag},
                     {"ad_id", launch.ad_id},
                     {"creative_id", launch.creative_id},
                     {"group_id", launch.group_id},
                     {"request_id", launch.request_id},
                     {"appId", account.miniProgram ? account.miniProgram->appId : std::string()},
                     {"page_id", launch.page_id}};
    req["scene"] = launch.scene;
    Req(
        foreign ? Routers::LoginForeign : Routers::Login, req, engine::Json::object(),
        [this, foreign, ok](const std::string& text) {
            const auto reply = SafeJson::ParseObject(text, "data");
            std::string version = SdkConfig::CfgVersion;
            if (SecondPart(SdkConfig::CfgVersion) == "0") {
                const auto server = CleanVersion(SafeJson::Text(reply, "version").value_or(""));
                if (!server.empty()) version = server;
            }
            LoginData d;
            d.abTest = AbTest(version);  // may fail before anything is changed
            const auto token = SafeJson::Text(reply, "token");
            if (foreign) {
                d.userId = SafeJson::Text(reply, "uid").value_or("");
                d.openId = SafeJson::Text(reply, "open_id").value_or("");
            } else {
                d.userId = SafeJson::Text(reply, "user_id").value_or("");
                d.openId = SafeJson::Text(reply, "openid").value_or("");
            }
            const bool active = SafeJson::Int(reply, "is_active").value_or(0) == 1;
            d.avatar = ReplyFields::Avatar(SafeJson::Text(reply, "avatar").value_or(""));
            d.nickname = ReplyFields::Nickname(SafeJson::Text(reply, "nickname").value_or(""));
            d.isTest = SafeJson::Int(reply, "is_white_list").value_or(0) == 1;
            d.regTime = StampMs(reply, "add_time");
            d.loginTime = StampMs(reply, "update_time");
            d.isNew = SafeJson::Int(reply, "is_new").value_or(0) == 1;
            d.loginNum = SafeJson::Int32(reply, "login_num").value_or(0);
            d.loginDay = SafeJson::Int32(reply, "login_day").value_or(0);
            ServerData::version = version;
            ServerData::token = token.value_or("");
            if (!foreign) ServerData::isActive = active;
            d.cfgVersion = version;
            reloginNeeded_ = false;
            ok(d);
        },
        fail);
}

}  // namespace tavik
