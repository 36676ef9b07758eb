#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace tavik {

// The SDK's error; -1 means a transport, argument or not-started failure.
struct ErrorInfo {
    int errCode = 0;
    std::string errMsg;
    std::string ToString() const { return "errCode=" + std::to_string(errCode) + ", errMsg=" + errMsg; }
};

// Period of a leaderboard.
enum class TimeType { All = 0, Day = 1, Week = 2, Month = 3 };

struct PersonRankData {
    std::string uid;
    std::string nickname;
    std::string avatar;
    int num = 0;
    std::string rankData;
};

struct GetPersonRankDataParam {
    std::string type;
    TimeType timeType = TimeType::Week;
    int limit = 100;
    int round = 0;
    std::function<void(const std::vector<PersonRankData>&)> success;
    std::function<void(const ErrorInfo&)> fail;
    std::function<void()> complete;
};

struct SetPersonRankDataParam {
    std::string type;
    TimeType timeType = TimeType::Week;
    int limit = 100;
    int num = 1;
    std::string rankData;
};

struct GetArchiveDataParam {
    std::function<void(const engine::Json&)> success;
    std::function<void(const ErrorInfo&)> fail;
    std::function<void()> complete;
};

// A raw game-server request; success receives the reply's data as text.
struct InnerRequestParam {
    std::string router;
    std::map<std::string, std::string> header;
    engine::Json data;
    std::function<void(const std::string&)> success;
    std::function<void(const ErrorInfo&)> fail;
    std::function<void()> complete;
};

// The login record the SDK fills after a login.
struct LoginData {
    std::string uid;
    std::string nickname;
    std::string avatar;
    std::string token;
};

namespace UserInfoType {
inline constexpr const char* SET = "user_set";
}

}  // namespace tavik
