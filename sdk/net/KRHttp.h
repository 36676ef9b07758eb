#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "sdk/bridge/BridgeRecords.h"
#include "sdk/core/Callbacks.h"
#include "sdk/core/SdkRecords.h"
#include "sdk/net/HttpRes.h"

namespace tavik {

// The game-server client. Every call goes through Req, which adds the envelope, sends, unpacks the reply
// and re-syncs the SDK clock. Results arrive on the main thread through the callbacks given.
class KRHttp {
  public:
    using TextDone = std::function<void(const std::string&)>;
    using JsonDone = std::function<void(const engine::Json&)>;
    using Done = std::function<void()>;

    struct Routers {
        static constexpr const char* Login = "game/login";
        static constexpr const char* LoginForeign = "noauth/login";
        static constexpr const char* Config = "game/config";
        static constexpr const char* Video = "game/video";
        static constexpr const char* UserInfoUpdate = "game/batchEdit";
        static constexpr const char* UserDataUpdateNew = "game/saveArchive";
        static constexpr const char* UserDataInfoNew = "game/loadArchive";
        static constexpr const char* UserProvince = "rank/province/data";
        static constexpr const char* UserProvinceRank = "rank/province/list";
        static constexpr const char* UserProvinceRankChange = "rank/province/edit";
        static constexpr const char* UserRank = "rank/generalPeriodList";
        static constexpr const char* UserRankChange = "rank/generalPeriodEdit";
        static constexpr const char* DyReport = "attribution/ztReport";
        static constexpr const char* KsReport = "attribution/ksZtReport";
    };

    static KRHttp& Instance();

    std::string HttpURL;
    std::string CdnURL;
    // The configuration host's base address, ending in "/".
    std::string ConfigURL;

    // A route is letters, digits and "_-/", not starting with "/" and without "..".
    static bool IsValidRoute(const std::string& router);
    void Req(const std::string& router, const engine::Json& data, const engine::Json& header, TextDone ok,
             OnFail fail);

    // Login and configuration.
    void Login(std::function<void(const LoginData&)> ok, OnFail fail);
    LoginData GetLocalLoginData();
    void GetGameConfig(JsonDone ok, OnFail fail);
    static std::string GetReqETag(const std::map<std::string, std::string>& headers);

    // Archive.
    void GetArchiveData(JsonDone ok, OnFail fail);
    void SetArchiveData(const engine::Json& baseData, const engine::Json& gameData);
    void SetArchiveData(engine::Json data, bool first, Done done = nullptr);
    void SetLoginArchiveData(const engine::Json& archives);
    static std::vector<std::string>& LocalKeys();
    static void SaveLocalKeys();

    // Leaderboards, province, profile and feed.
    void GetPersonRankData(const GetPersonRankDataParam& param,
                           std::function<void(const std::vector<PersonRankData>&)> ok, OnFail fail);
    void SetPersonRankData(const SetPersonRankDataParam& param, Done done = nullptr);
    void GetProvinceData(std::function<void(const ProvinceData&)> ok, OnFail fail);
    void GetProvinceRankData(const GetProvinceRankDataParam& param,
                             std::function<void(const std::vector<ProvinceRankData>&)> ok, OnFail fail);
    void SetProvinceRankData(const SetProvinceRankDataParam& param, Done done = nullptr);
    void SetUserInfo(const SetUserInfoParam& userInfo);
    void SetFeedGameData(const SetFeedGameDataParam& param, Done done = nullptr);
    static engine::Json TimeType2String(TimeType t);

    // Ad hooks, called by analytics when an ad show starts, is cancelled or ends (scene and position tag of
    // the ad event). Every failure of their requests is ignored.
    void TrackAdStart(const std::string& scene, const std::string& positionTag);
    void TrackAdCancel();
    void TrackAdEnd(const std::string& scene, const std::string& positionTag, Done done = nullptr);
    void ReportAd(Done done = nullptr);
    // The day's rewarded-video counters of the jump check (absent until the first counted start).
    const std::optional<engine::Json>& jlAdData() const { return _jlAdData; }

    // Reply readers, public for the reply-parsing benchmark and tests.
    static std::vector<PersonRankData> ReadPersonRank(const std::string& dataText, int limit);
    static engine::Json ReadArchive(const std::string& dataText);

    // What the save queue holds (tests).
    const engine::Json& saveData() const { return _saveData; }
    const std::vector<std::string>& saveErrorKeys() const { return _saveErrorKey; }
    const std::vector<std::string>& saveWaitKeys() const { return _saveWaitKey; }
    bool canSave() const { return _canSave; }
    bool reloginNeeded() const { return reloginNeeded_; }

    // Requests handed to the transport so far.
    static int sentCount() { return sent_; }
    // Requests sent whose reply has not been handled yet.
    static int inFlight() { return inFlight_; }
    static void Reset();

  private:
    static inline int sent_ = 0;
    static inline int inFlight_ = 0;
    void Send(const std::string& router, const engine::Json& data, const engine::Json& header, TextDone ok,
              OnFail fail);
    void Login2Pf(std::function<void(const LoginResult&)> ok, OnFail fail);
    void LoginWith(const LoginResult& pf, std::function<void(const LoginData&)> ok, OnFail fail);

    engine::Json _saveData = engine::Json::object();
    std::vector<std::string> _saveErrorKey;
    std::vector<std::string> _saveWaitKey;
    bool _canSave = false;
    static inline std::optional<std::vector<std::string>> _localKeys;
    bool reloginNeeded_ = false;
    std::optional<engine::Json> _jlAdData;
    void LoadJlAdData();
    void _checkJumpWx(const std::string& scene, const std::string& positionTag);
    void GetUserLabel(const std::string& scene, const std::string& positionTag, int64_t all,
                      int64_t complete);
};

}  // namespace tavik
