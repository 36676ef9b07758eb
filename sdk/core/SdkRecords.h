#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "sdk/core/Callbacks.h"
#include "sdk/core/ErrorInfo.h"
#include "sdk/core/Logger.h"

namespace tavik {

// Period of a leaderboard.
enum class TimeType { All = 0, Day = 1, Week = 2, Month = 3 };

// Ad placement names.
struct SdkParam {
    static constexpr const char* AD_PLACEMENT_SPLASH = "splash";
    static constexpr const char* AD_PLACEMENT_BANNER = "banner";
    static constexpr const char* AD_PLACEMENT_INTERSTITIAL = "interstitial";
    static constexpr const char* AD_PLACEMENT_REWARDED = "rewarded";
    static constexpr const char* AD_PLACEMENT_CUSTOM = "native";
};

// A raw game-server request; success receives the reply's data as text.
struct InnerRequestParam : BaseAsyncParam<std::string> {
    std::string router;
    engine::Json header = engine::Json::object();
    engine::Json data = engine::Json::object();
};

struct SdkInitParam {
    std::string agreementUrl;
    std::string testLoginCode;
    Action complete;
    bool debug = false;
    std::string gid;
    int loggerLevel = 0;
    std::string privacyUrl;
    bool jumpWX = false;
    bool reportSS = false;
    std::string serverUrl;
    std::string cdnUrl;
    std::string tdAppKey;
    std::optional<std::string> version;
    Action success;
};

struct ModalParam {
    std::string content;
    std::string title;
    std::string submitText;
    std::string cancelText;
};

using AppReviewResult = std::function<void(int score)>;
using AppUpdateResult = std::function<void(const ModalParam&)>;

struct SdkEventParam {
    std::function<void(const AppReviewResult&)> appReview;
    std::function<void(const AppUpdateResult&)> appUpdate;
    std::function<void(int)> sdkInterstitial;
};

// The login record the SDK fills after a login.
struct LoginData {
    int abTest = 0;
    std::string avatar;
    bool isNew = false;
    bool isTest = false;
    int loginDay = 0;
    int loginNum = 0;
    int64_t loginTime = 0;
    std::string nickname;
    std::string openId;
    int64_t regTime = 0;
    std::string userId;
    std::string cfgVersion;
};

struct GetLoginDataParam : BaseAsyncParam<LoginData> {};
struct GetGameConfigParam : BaseAsyncParam<engine::Json> {};
struct GetArchiveDataParam : BaseAsyncParam<engine::Json> {};

struct SetUserInfoParam {
    std::string avatar;
    int gender = 0;
    std::string nickname;
};

struct ProvinceData {
    std::string province;
    std::string provinceCode;
};

struct GetProvinceDataParam : BaseAsyncParam<ProvinceData> {};

struct SetProvinceRankDataParam {
    int num = 1;
    TimeType timeType = TimeType::All;
    std::string type;
};

struct ProvinceRankData {
    int num = 0;
    std::string province;
    std::string provinceCode;
};

struct GetProvinceRankDataParam : BaseAsyncParam<std::vector<ProvinceRankData>> {
    int round = 0;
    TimeType timeType = TimeType::All;
    std::string type;
};

struct PersonRankData {
    std::string avatar;
    std::string nickname;
    int num = 0;
    std::string rankData;
    std::string uid;
};

struct GetPersonRankDataParam : BaseAsyncParam<std::vector<PersonRankData>> {
    int limit = 100;
    int round = 0;
    TimeType timeType = TimeType::Week;
    std::string type;
};

struct SetPersonRankDataParam {
    int limit = 100;
    int num = 1;
    std::string rankData;
    TimeType timeType = TimeType::Week;
    std::string type;
};

struct SetFeedGameDataParam {
    std::vector<std::string> contentIds;
    std::string extra;
    int scene = 0;
    int64_t timestamp = 0;
};

struct FeedStatusChange {
    std::string type;
};

}  // namespace tavik
