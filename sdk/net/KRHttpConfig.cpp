#include <cctype>

#include "sdk/bridge/GF.h"
#include "sdk/core/Logger.h"
#include "sdk/core/SafeJson.h"
#include "sdk/net/HttpManager.h"
#include "sdk/net/KRHttp.h"
#include "sdk/state/SdkConfig.h"
#include "sdk/state/SdkStorage.h"
#include "sdk/state/ServerData.h"

namespace tavik {
namespace {

constexpr const char* kEtagKey = "tavik_config_etag";

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::string KRHttp::GetReqETag(const std::map<std::string, std::string>& headers) {
    for (const auto& [k, v] : headers)
        if (Lower(k) == "etag") return v;
    return {};
}

void KRHttp::GetGameConfig(JsonDone ok, OnFail fail) {
    if (!SdkConfig::Network) {
        fail(ErrorInfo(-1, "没有配置网络"));
        return;
    }
    if (SdkConfig::Debug || CdnURL.empty()) {
        Req(
            Routers::Config, engine::Json{{"type", "json"}}, engine::Json::object(),
            [ok](const std::string& text) { ok(SafeJson::ParseObject(text, "data")); }, fail);
        return;
    }
    if (ConfigURL.empty()) {
        fail(ErrorInfo(-1, "没有配置配置地址"));
        return;
    }
    auto& s = SdkStorage();
    auto& fs = s.GetFileSystemManager();
    const std::string dir = s.env.USER_DATA_PATH + "/config";
    fs.MkdirSync(dir, true);
    const std::string path = dir + "/tavik_game_config.json";
    const bool cached = fs.AccessSync(path);
    const std::string etag = cached ? s.GetStorageSync<std::string>(kEtagKey) : std::string();
    const std::string url =
        ConfigURL + "gm_conf/" + SdkConfig::Gid + "/" + ServerData::version + "_json.json";

    auto use = [ok, fail, path](const HttpRes& res) {
        auto& st = SdkStorage();
        auto& files = st.GetFileSystemManager();
        if (res.statusCode == 304) {
            ok(SafeJson::ParseObject(files.ReadFileSync(path, "utf8"), "config"));
            return;
        }
        auto config = SafeJson::ParseObject(res.data, "config");  // a bad answer never replaces the cache
        st.SetStorageSync(kEtagKey, GetReqETag(res.header));
        files.WriteFileSync(path, res.data, "utf8");
        ok(config);
    };
    HttpManager::Instance().Get(
        url, engine::Json{{"If-None-Match", etag}}, use,
        [etag, use, fail](const ErrorInfo& e) {
            if (etag.empty()) {
                fail(e);
                return;
            }
            // The cached file stands in for an answer that did not come.
            try {
                use(HttpRes{304, "", {}});
            } catch (const ErrorInfo& bad) {
                fail(bad);
            } catch (const std::exception& bad) {
                fail(ErrorInfo(-1, bad.what()));
            }
        },
        nullptr);
}

}  // namespace tavik
