#include <algorithm>

#include "sdk/bridge/GF.h"
#include "sdk/core/Logger.h"
#include "sdk/core/SafeJson.h"
#include "sdk/core/TimeUtil.h"
#include "sdk/core/ToolUtil.h"
#include "sdk/net/KRHttp.h"
#include "sdk/state/SdkConfig.h"
#include "sdk/state/SdkStorage.h"
#include "sdk/state/ServerData.h"

namespace tavik {
namespace {

constexpr const char* kLocalKeys = "tavik_archive_keys";
constexpr const char* kTavikVersion = "1.3.0.0";

bool Has(const std::vector<std::string>& v, const std::string& k) {
    return std::find(v.begin(), v.end(), k) != v.end();
}

engine::Json LaunchQuery() {
    auto launch = SdkStorage().GetLaunchOptionsSync();
    launch.query.erase("ad_params");
    return ToolUtil::Dictionary2JsonTree(launch.query);
}

}  // namespace

std::vector<std::string>& KRHttp::LocalKeys() {
    if (!_localKeys) {
        _localKeys = std::vector<std::string>{};
        const auto text = SdkStorage().GetStorageText(kLocalKeys);
        if (text && !text->empty()) {
            try {
                const auto j = SafeJson::Parse(*text);
                if (!j.is_array()) throw ErrorInfo(-1, "not a list");
                for (const auto& k : j)
                    if (k.is_string()) _localKeys->push_back(k.get<std::string>());
            } catch (const std::exception& e) {
                Logger::Warn(std::string("本地存档键列表损坏: ") + e.what());
            }
        }
    }
    return *_localKeys;
}

void KRHttp::SaveLocalKeys() { SdkStorage().SetStorageSync(kLocalKeys, engine::Json(LocalKeys())); }

engine::Json KRHttp::ReadArchive(const std::string& dataText) {
    engine::Json archives = engine::Json::object();
    if (!dataText.empty()) {
        const auto reply = SafeJson::ParseObject(dataText, "data");
        if (const auto* a = SafeJson::Object(reply, "archives")) archives = *a;
    }
    const auto* base = SafeJson::Object(archives, "base");
    const auto* game = SafeJson::Object(archives, "game");
    return engine::Json{{"archives", archives},
                        {"base", base ? *base : engine::Json::object()},
                        {"game", game ? *game : engine::Json::object()}};
}

void KRHttp::GetArchiveData(JsonDone ok, OnFail fail) {
    if (!SdkConfig::Network) {
        engine::Json base = engine::Json::object(), game = engine::Json::object();
        auto& s = SdkStorage();
        for (const auto& key : LocalKeys()) {
            engine::Json* section = key.rfind("base.", 0) == 0   ? &base
                                    : key.rfind("game.", 0) == 0 ? &game
                                                                 : nullptr;
            if (!section) continue;
            const auto text = s.GetStorageText(key);
            if (!text) continue;
            try {
                (*section)[key.substr(5)] = SafeJson::Parse(*text);
            } catch (const ErrorInfo& e) {
                Logger::Warn("本地存档数据损坏, key= " + key + ": " + e.errMsg);
            }
        }
        _canSave = true;
        ok(engine::Json{{"base", base}, {"game", game}});
        return;
    }
    const std::string userId = ServerData::loginData ? ServerData::loginData->userId : std::string();
    engine::Json req{{"user_id", userId}, {"keys", {"base", "game", "reg", "login"}}};
    Req(
        Routers::UserDataInfoNew, req, engine::Json::object(),
        [this, ok](const std::string& text) {
            const auto read = ReadArchive(text);  // a bad shape fails before saving opens
            _canSave = true;
            SetLoginArchiveData(read["archives"]);
            ok(engine::Json{{"base", read["base"]}, {"game", read["game"]}});
        },
        fail);
}

void KRHttp::SetLoginArchiveData(const engine::Json& data) {
    engine::Json login = engine::Json::object();
    if (const auto* l = SafeJson::Object(data, "login")) login = *l;
    engine::Json save = engine::Json::object();
    const auto info = SdkStorage().GetSystemInfoSync();
    const auto launch = SdkStorage().GetLaunchOptionsSync();
    const std::string device = info.brand + "-" + info.model;
    if (const auto* reg = SafeJson::Object(data, "reg")) {
        const int32_t dmp = SafeJson::Int32(*reg, "dmp").value_or(0);
        if (dmp == 0 && ServerData::Dmp() != 0) save["reg.dmp"] = ServerData::Dmp();
        ServerData::SetDmp(dmp);
    } else {
        save["reg"] = engine::Json{{"version", ServerData::version},
                                   {"device", device},
                                   {"appVersion", info.version},
                                   {"scene", launch.scene},
                                   {"launchQuery", LaunchQuery()},
                                   {"tavikVersion", kTavikVersion},
                                   {"gameVersion", SdkConfig::GameVersion},
                                   {"dmp", ServerData::Dmp()}};
    }
    login["version"] = ServerData::version;
    login["device"] = device;
    login["appVersion"] = info.version;
    login["system"] = info.system;
    login["scene"] = launch.scene;
    login["launchQuery"] = LaunchQuery();
    login["gameVersion"] = SdkConfig::GameVersion;
    login["tavikVersion"] = kTavikVersion;
    const int64_t regTime = ServerData::loginData ? ServerData::loginData->regTime : TimeUtil::GetTime();
    const int d = TimeUtil::GetDiffDayNum(regTime, TimeUtil::GetTime());
    if (d <= 7 || d == 14 || d == 30) {
        const std::string key = "login_" + std::to_string(d);
        int64_t n = 0;
        try {
            n = SafeJson::Int(login, key).value_or(0);
        } catch (const ErrorInfo&) {
        }
        login[key] = n + 1;
    }
    save["login"] = login;
    SetArchiveData(save, true);
}

void KRHttp::SetArchiveData(const engine::Json& baseData, const engine::Json& gameData) {
    engine::Json data = engine::Json::object();
    if (baseData.is_object())
        for (auto it = baseData.begin(); it != baseData.end(); ++it) data["base." + it.key()] = *it;
    if (gameData.is_object())
        for (auto it = gameData.begin(); it != gameData.end(); ++it) data["game." + it.key()] = *it;
    SetArchiveData(data, true);
}

void KRHttp::SetArchiveData(engine::Json data, bool first, Done done) {
    if (!SdkConfig::Network) {
        auto& keys = LocalKeys();
        bool changed = false;
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (!Has(keys, it.key())) {
                keys.push_back(it.key());
                changed = true;
            }
            SdkStorage().SetStorageSync(it.key(), *it);
        }
        if (changed) SaveLocalKeys();
        if (done) done();
        return;
    }
    if (first)
        for (auto it = data.begin(); it != data.end(); ++it) _saveData[it.key()] = *it;
    if (!_canSave) {
        for (auto it = data.begin(); it != data.end(); ++it)
            if (!Has(_saveWaitKey, it.key())) _saveWaitKey.push_back(it.key());
        if (done) done();
        return;
    }
    // Keys that waited (before the load, or behind a running save) go with this save.
    for (const auto& k : _saveWaitKey)
        if (!data.contains(k) && _saveData.contains(k)) data[k] = _saveData[k];
    _saveWaitKey.clear();
    _canSave = false;
    for (const auto& k : _saveErrorKey)
        if (!data.contains(k) && _saveData.contains(k)) data[k] = _saveData[k];
    _saveErrorKey.clear();
    auto finish = [this, done](const engine::Json& sent, bool failed) {
        if (failed)
            for (auto it = sent.begin(); it != sent.end(); ++it)
                if (!Has(_saveErrorKey, it.key())) _saveErrorKey.push_back(it.key());
        _canSave = true;
        if (!_saveWaitKey.empty()) {
            engine::Json next = engine::Json::object();
            for (const auto& k : _saveWaitKey) next[k] = _saveData[k];
            SetArchiveData(next, false);
        }
        if (done) done();
    };
    Req(
        Routers::UserDataUpdateNew, engine::Json{{"data", data}}, engine::Json::object(),
        [finish, data](const std::string&) { finish(data, false); },
        [finish, data](const ErrorInfo& e) {
            Logger::Warn("存档保存失败: " + e.ToString());
            finish(data, true);
        });
}

}  // namespace tavik
