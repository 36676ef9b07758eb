#include "sdk/manager/SdkManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "sdk/bridge/BridgeAndroid.h"
#include "sdk/bridge/GF.h"
#include "sdk/core/Logger.h"
#include "sdk/core/SafeJson.h"
#include "sdk/core/TimeUtil.h"
#include "sdk/manager/SdkManagerHooks.h"
#include "sdk/manager/SdkSettings.h"
#include "sdk/net/HttpManager.h"
#include "sdk/net/KRHttp.h"
#include "sdk/state/LocalData.h"
#include "sdk/state/SdkConfig.h"
#include "sdk/state/ServerData.h"
#include "sdk/state/TestData.h"

namespace tavik {
namespace {

const ErrorInfo kRefused{-1, "用户不同意隐私协议"};

ErrorInfo AsError(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const ErrorInfo& info) {
        return info;
    } catch (const std::exception& ex) {
        return ErrorInfo(-1, ex.what());
    } catch (...) {
        return ErrorInfo(-1, "unknown error");
    }
}

engine::Json Copy(const engine::Json& j) { return engine::Json::parse(j.dump()); }

bool Has(const std::vector<std::string>& v, const std::string& k) {
    return std::find(v.begin(), v.end(), k) != v.end();
}

void ReportFail(const char* type, const ErrorInfo& e) {
    if (SdkManagerHooks::reportEvent)
        SdkManagerHooks::reportEvent("sdk_event",
                                     {{"type", type}, {"err_code", e.errCode}, {"err_msg", e.errMsg}});
}

template <class P>
void FailAll(RequestQueue<P>& queue, const ErrorInfo& e) {
    for (auto& p : queue.TakeAll()) Fail(p, e);
}

}  // namespace

SdkManager& SdkManager::Instance() {
    static SdkManager instance;
    return instance;
}

void SdkManager::Reset() { Instance() = SdkManager(); }

void SdkManager::Init(std::optional<SdkInitParam> param) {
    if (init_) return;
    param_ = param.value_or(SdkInitParam{});
    auto bridge = std::make_shared<BridgeAndroid>();
    GF::bridge = bridge;
    engine::Json settings;
    try {
        settings = bridge->InitENV();
    } catch (...) {
        engine::Log::Error("[Tavik SDK] cannot read the SDK settings: " +
                           AsError(std::current_exception()).errMsg);
        return;
    }
    auto& p = param_;
    auto text = [&](const char* key, std::string& into) {
        if (settings.contains(key) && settings[key].is_string()) into = settings[key].get<std::string>();
    };
    text("gid", p.gid);
    text("serverUrl", p.serverUrl);
    text("cdnUrl", p.cdnUrl);
    if (settings.contains("version") && settings["version"].is_string())
        p.version = settings["version"].get<std::string>();
    if (settings.contains("debug") && settings["debug"].is_boolean()) p.debug = settings["debug"].get<bool>();
    if (settings.contains("jumpWX") && settings["jumpWX"].is_boolean())
        p.jumpWX = settings["jumpWX"].get<bool>();
    if (settings.contains("loggerLevel") && settings["loggerLevel"].is_number_integer())
        p.loggerLevel = settings["loggerLevel"].get<int>();
    SdkConfig::OldReport = settings.value("oldReport", false) == true;
    if (p.gid.empty()) {
        Logger::Error("GID不能为空");
        engine::Log::Error("[Tavik SDK] gid: missing, the SDK stays off");
        return;
    }
    for (const std::string* url : {&p.serverUrl, &p.cdnUrl}) {
        if (!url->empty() && !SdkSettings::IsAllowedUrl(*url)) {
            engine::Log::Error("[Tavik SDK] serverUrl/cdnUrl: not an https address, the SDK stays off");
            return;
        }
    }
    const auto cut = p.gid.find('_');
    GF::pf = cut == std::string::npos ? p.gid : p.gid.substr(0, cut);
    Logger::SetLoggerLevel(p.loggerLevel);
    SdkConfig::Gid = p.gid;
    SdkConfig::CfgVersion = p.version.value_or("1.0.0");
    SdkConfig::Debug = p.debug;
    SdkConfig::JumpWechat = p.jumpWX;
    try {
        const auto account = bridge->GetAccountInfoSync();
        if (account.miniProgram && !account.miniProgram->version.empty())
            SdkConfig::GameVersion = account.miniProgram->version;
    } catch (const std::exception& e) {
        Logger::Warn(std::string("读取账号信息失败: ") + e.what());
    }
    auto& http = KRHttp::Instance();
    http.HttpURL = p.serverUrl;
    http.CdnURL = p.cdnUrl;
    text("configUrl", http.ConfigURL);
    if (!http.ConfigURL.empty() && !SdkSettings::IsAllowedUrl(http.ConfigURL)) http.ConfigURL.clear();
    HttpManager::Instance().SetTimeoutMs(settings.value("requestTimeoutMs", SdkSettings::kDefaultTimeoutMs));
    SdkConfig::KivoraTaAppId.clear();
    SdkConfig::KivoraTaAppKey.clear();
    text("krTaAppId", SdkConfig::KivoraTaAppId);
    text("krTaAppKey", SdkConfig::KivoraTaAppKey);
    SdkConfig::Network = !http.HttpURL.empty();
    GF::agent = TavikSdkDispatcher::Create();
    init_ = true;
    Logger::Debug(std::string("SDK开始集成，版本= ") + kVersion);
    try {
        bridge->Init(p);
    } catch (const std::exception& e) {
        Logger::Error(std::string("平台SDK初始化失败: ") + e.what());
    }
    LocalData::InitLocal();
    // One privacy request: its agreement runs the continuation (and the game's callbacks) once; a refusal
    // fails whatever waits for the login.
    PolicyParam policy;
    policy.agreementUrl = p.agreementUrl;
    policy.privacyUrl = p.privacyUrl;
    policy.success = [this] { OnAgree(); };
    policy.fail = [this](const ErrorInfo& e) { OnRefuse(e); };
    try {
        bridge->ShowPrivacyPolicyDialog(policy);
    } catch (const std::exception& e) {
        Logger::Error(std::string("隐私协议弹窗失败: ") + e.what());
    }
}

void SdkManager::OnAgree() {
    if (agreed_) return;
    agreed_ = true;
    _canLogin = true;
    if (SdkManagerHooks::reportInit) SdkManagerHooks::reportInit();
    if (SdkConfig::OldReport) _trackLoginEvent(KRHttp::Instance().GetLocalLoginData());
    TestData::TestLoginCode = param_.testLoginCode;
    _login(0, 2);
    if (param_.success) param_.success();
    if (param_.complete) param_.complete();
}

void SdkManager::OnRefuse(const ErrorInfo& e) {
    if (agreed_ || refused_) return;
    refused_ = true;
    Logger::Error("用户不同意隐私协议");
    engine::Log::Warning("[Tavik SDK] privacy refused: the SDK makes no request");
    FailAll(getLoginDataParams, e);
    FailAll(getArchiveDataParams, e);
    FailAll(getGameConfigParams, e);
}

void SdkManager::_login(int times, int maxError) {
    if (reqLoginIng) {
        Logger::Debug("正在登录中...");
        return;
    }
    reqLoginIng = true;
    auto failed = [this, times, maxError](const ErrorInfo& e) {
        reqLoginIng = false;
        if (times < maxError) {
            _login(times + 1, maxError);
            return;
        }
        Logger::Error("用户登录失败" + e.ToString());
        FailAll(getLoginDataParams, e);
        ReportFail("login_fail", e);
    };
    KRHttp::Instance().Login(
        [this, failed](const LoginData& data) {
            try {
                Logger::Debug("用户登录成功");
                reqLoginIng = false;
                ServerData::loginData = data;
                for (auto& p : getLoginDataParams.TakeAll()) Succeed(p, *ServerData::loginData);
                if (!SdkConfig::OldReport) _trackLoginEvent(*ServerData::loginData);
                _getArchiveData(0, 2);
                _getGameConfig(0, 2);
            } catch (...) {
                failed(AsError(std::current_exception()));
            }
        },
        failed);
}

void SdkManager::_trackLoginEvent(const LoginData& loginData) {
    if (SdkManagerHooks::trackLogin) SdkManagerHooks::trackLogin(loginData, loginData.isNew);
}

void SdkManager::GetLoginData(const GetLoginDataParam& param) {
    if (!param.success && !param.fail && !param.complete) return;
    if (ServerData::loginData) {
        Succeed(param, *ServerData::loginData);
        return;
    }
    if (refused_) {
        Fail(param, kRefused);
        return;
    }
    getLoginDataParams.Push(param);
    if (_canLogin) _login(0, 2);
}

template <class P>
void SdkManager::QueueAfterLogin(RequestQueue<P>& queue, const P& param,
                                 void (SdkManager::*fetch)(int, int)) {
    if (refused_) {
        Fail(param, kRefused);
        return;
    }
    const int ticket = queue.Push(param);
    if (ServerData::loginData) {
        (this->*fetch)(0, 2);
        return;
    }
    GetLoginDataParam login;
    login.success = [this, fetch](const LoginData&) { (this->*fetch)(0, 2); };
    login.fail = [&queue, ticket](const ErrorInfo& e) {
        P waiting;
        if (queue.Remove(ticket, &waiting)) Fail(waiting, e);
    };
    GetLoginData(login);
}

void SdkManager::GetArchiveData(const GetArchiveDataParam& param) {
    if (gameData_) {
        Succeed(param, Copy(*gameData_));
        return;
    }
    QueueAfterLogin(getArchiveDataParams, param, &SdkManager::_getArchiveData);
}

void SdkManager::_getArchiveData(int times, int maxError) {
    if (getArchiveDataIng) {
        Logger::Debug("正在拉取存档数据...");
        return;
    }
    getArchiveDataIng = true;
    auto failed = [this, times, maxError](const ErrorInfo& e) {
        getArchiveDataIng = false;
        if (times < maxError) {
            _getArchiveData(times + 1, maxError);
            return;
        }
        Logger::Error("拉取存档数据失败:" + e.ToString());
        FailAll(getArchiveDataParams, e);
        ReportFail("archive_fail", e);
    };
    KRHttp::Instance().GetArchiveData(
        [this, failed](const engine::Json& result) {
            try {
                Logger::Debug("拉取存档数据成功");
                baseData_ = result["base"];
                gameData_ = result["game"];
                const int regDay = TimeUtil::GetDiffDayNum(
                    ServerData::loginData ? ServerData::loginData->regTime : TimeUtil::GetTime(),
                    TimeUtil::GetTime());
                if (SdkManagerHooks::basicsInit) SdkManagerHooks::basicsInit(baseData_->dump(), regDay);
                if (SdkManagerHooks::setSuperProperties) {
                    auto num = [&](const char* key) {
                        try {
                            return SafeJson::Int(*baseData_, key).value_or(0);
                        } catch (const ErrorInfo&) {
                            return int64_t{0};
                        }
                    };
                    SdkManagerHooks::setSuperProperties(
                        {{"max_level", num("max_level")}, {"rv_ad_count", num("rv_sum")}});
                }
                getArchiveDataIng = false;
                for (auto& p : getArchiveDataParams.TakeAll()) Succeed(p, Copy(*gameData_));
            } catch (...) {
                failed(AsError(std::current_exception()));
            }
        },
        failed);
}

void SdkManager::GetGameConfig(const GetGameConfigParam& param) {
    if (ServerData::gameConfig) {
        Succeed(param, *ServerData::gameConfig);
        return;
    }
    QueueAfterLogin(getGameConfigParams, param, &SdkManager::_getGameConfig);
}

void SdkManager::_getGameConfig(int times, int maxError) {
    if (getGameConfigIng) {
        Logger::Debug("正在拉取游戏配置...");
        return;
    }
    getGameConfigIng = true;
    auto failed = [this, times, maxError](const ErrorInfo& e) {
        getGameConfigIng = false;
        if (times < maxError) {
            _getGameConfig(times + 1, maxError);
            return;
        }
        Logger::Error("拉取游戏配置失败:" + e.ToString());
        FailAll(getGameConfigParams, e);
        ReportFail("config_fail", e);
    };
    KRHttp::Instance().GetGameConfig(
        [this, failed](const engine::Json& result) {
            try {
                Logger::Log("拉取游戏配置成功");
                engine::Json config = result;
                if (const auto* krmp = SafeJson::Object(config, "krmp");
                    krmp && SdkManagerHooks::dealMPConfig)
                    SdkManagerHooks::dealMPConfig(*krmp);
                for (const char* k : {"gameCfg", "ksztCfg", "jlCfg", "jlwx", "productCfg", "uiCfg", "krmp"})
                    config.erase(k);
                ServerData::gameConfig = config;
                getGameConfigIng = false;
                for (auto& p : getGameConfigParams.TakeAll()) Succeed(p, *ServerData::gameConfig);
            } catch (...) {
                failed(AsError(std::current_exception()));
            }
        },
        failed);
}

void SdkManager::GetProvinceData(const GetProvinceDataParam& param) {
    if (provinceData) {
        Succeed(param, *provinceData);
        return;
    }
    KRHttp::Instance().GetProvinceData(
        [this, param](const ProvinceData& d) {
            provinceData = d;
            Succeed(param, d);
        },
        [param](const ErrorInfo& e) { Fail(param, e); });
}

void SdkManager::GetProvinceRankData(const GetProvinceRankDataParam& param) {
    KRHttp::Instance().GetProvinceRankData(
        param, [param](const std::vector<ProvinceRankData>& rows) { Succeed(param, rows); },
        [param](const ErrorInfo& e) { Fail(param, e); });
}

void SdkManager::GetPersonRankData(const GetPersonRankDataParam& param) {
    KRHttp::Instance().GetPersonRankData(
        param, [param](const std::vector<PersonRankData>& rows) { Succeed(param, rows); },
        [param](const ErrorInfo& e) { Fail(param, e); });
}

void SdkManager::InnerRequest(const InnerRequestParam& param) {
    if (param.router.empty()) {
        Fail(param, ErrorInfo(-1, "路由不能为空"));
        return;
    }
    KRHttp::Instance().Req(
        param.router, param.data, param.header, [param](const std::string& text) { Succeed(param, text); },
        [param](const ErrorInfo& e) { Fail(param, e); });
}

void SdkManager::SetGameData(const engine::Json& data) {
    if (!data.is_object() || !gameData_) return;
    for (auto it = data.begin(); it != data.end(); ++it) {
        (*gameData_)[it.key()] = *it;
        if (!Has(saveGameKey, it.key())) saveGameKey.push_back(it.key());
    }
    _setArchiveData();
}

void SdkManager::SetBaseArchiveData(const engine::Json& data) {
    if (!data.is_object() || !baseData_) return;
    for (auto it = data.begin(); it != data.end(); ++it) {
        (*baseData_)[it.key()] = *it;
        if (!Has(saveBaseKey, it.key())) saveBaseKey.push_back(it.key());
    }
    if (auto* agent = GF::agent.get())
        agent->AddTimer(5000, 1, {kBaseSaveTimer, [this] { _setArchiveData(); }});
}

void SdkManager::_setArchiveData() {
    if (saveBaseKey.empty() && saveGameKey.empty()) return;
    const int64_t now = TimeUtil::GetTime();
    auto build = [now](std::vector<std::string>& keys, const std::optional<engine::Json>& section) {
        engine::Json out = engine::Json::object();
        if (keys.empty() || !section) return out;
        for (const auto& k : keys)
            if (section->contains(k)) out[k] = (*section)[k];
        out["_saveTime"] = now;
        keys.clear();
        return out;
    };
    engine::Json base = build(saveBaseKey, baseData_);
    if (base.contains("today_num") && SdkManagerHooks::basicsTodayNum)
        if (auto today = SdkManagerHooks::basicsTodayNum()) base["today_num"] = *today;
    engine::Json game = build(saveGameKey, gameData_);
    KRHttp::Instance().SetArchiveData(base, game);
}

}  // namespace tavik
