#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "sdk/analytics/EventType.h"
#include "sdk/core/SdkRecords.h"

namespace tavik {

// The SDK's public facade. Before start-up, requests with a fail callback fail at once (before
// returning) with code -1, and writes and analytics are dropped; once started, each operation goes to the
// SDK manager.
class Tavik {
  public:
    static void InitSdk(std::optional<SdkInitParam> param = std::nullopt);
    static bool IsStarted();
    static void GetPersonRankData(const GetPersonRankDataParam& option);
    static void SetPersonRankData(const SetPersonRankDataParam& option);
    static void InnerRequest(const InnerRequestParam& param);
    static void GetArchiveData(const GetArchiveDataParam& param);
    static void SetArchiveData(const engine::Json& data);
    static void GetLoginData(const GetLoginDataParam& param);
    static void ReportUserInfo(const std::string& setType,
                               const std::map<std::string, engine::Json>& properties);

    // How many requests went to a game server; tests read it.
    static int sentCount();
};

}  // namespace tavik
