#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "sdk/bridge/BridgeRecords.h"
#include "sdk/core/SdkRecords.h"
#include "sdk/manager/RequestQueue.h"

namespace tavik {

// The SDK's server side: start-up (bridge, settings, dispatcher, one privacy request), the login with up
// to three attempts, then the archive and the configuration, each answering its queue of waiting
// requests; the archive sections and their saves; the leaderboard, province and raw request wrappers.
class SdkManager {
  public:
    static constexpr const char* kVersion = "1.3.0";
    static constexpr const char* kBaseSaveTimer = "tavik_base_archive_save";

    static SdkManager& Instance();

    void Init(std::optional<SdkInitParam> param);
    bool init() const { return init_; }
    bool canLogin() const { return _canLogin; }
    bool privacyRefused() const { return refused_; }
    void SetSdkEvent(std::optional<SdkEventParam> p) { sdkEventParam = std::move(p); }

    void GetLoginData(const GetLoginDataParam& param);
    void GetArchiveData(const GetArchiveDataParam& param);
    void GetGameConfig(const GetGameConfigParam& param);
    void GetProvinceData(const GetProvinceDataParam& param);
    void GetProvinceRankData(const GetProvinceRankDataParam& param);
    void GetPersonRankData(const GetPersonRankDataParam& param);
    void InnerRequest(const InnerRequestParam& param);

    // Archive sections: game keys save at once, base keys 5000 ms after the last change.
    void SetGameData(const engine::Json& data);
    void SetBaseArchiveData(const engine::Json& data);
    const std::optional<engine::Json>& baseData() const { return baseData_; }
    const std::optional<engine::Json>& gameData() const { return gameData_; }

    std::optional<SdkEventParam> sdkEventParam;

    static void Reset();

  private:
    void OnAgree();
    void OnRefuse(const ErrorInfo& e);
    void _login(int times, int maxError);
    void _getArchiveData(int times, int maxError);
    void _getGameConfig(int times, int maxError);
    void _trackLoginEvent(const LoginData& loginData);
    void _setArchiveData();
    template <class P>
    void QueueAfterLogin(RequestQueue<P>& queue, const P& param, void (SdkManager::*fetch)(int, int));

    SdkInitParam param_;
    RequestQueue<GetArchiveDataParam> getArchiveDataParams;
    RequestQueue<GetGameConfigParam> getGameConfigParams;
    RequestQueue<GetLoginDataParam> getLoginDataParams;
    bool getArchiveDataIng = false;
    bool getGameConfigIng = false;
    bool init_ = false;
    bool _canLogin = false;
    bool refused_ = false;
    bool agreed_ = false;
    std::optional<ProvinceData> provinceData;
    bool reqLoginIng = false;
    std::optional<engine::Json> baseData_;
    std::optional<engine::Json> gameData_;
    std::vector<std::string> saveBaseKey;
    std::vector<std::string> saveGameKey;
};

}  // namespace tavik
