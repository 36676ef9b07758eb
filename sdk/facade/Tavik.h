#pragma once
#include <map>
#include <string>

#include "engine/core/Json.h"
#include "sdk/core/SdkRecords.h"

namespace tavik {

// The SDK's public facade. The game never starts the SDK, so requests with a fail callback fail at once
// (before returning) with code -1, and writes and analytics are dropped.
class Tavik {
  public:
    static bool IsStarted() { return false; }
    static void GetPersonRankData(const GetPersonRankDataParam& option);
    static void SetPersonRankData(const SetPersonRankDataParam& option);
    static void InnerRequest(const InnerRequestParam& param);
    static void GetArchiveData(const GetArchiveDataParam& param);
    static void SetArchiveData(const engine::Json& data);
    static void ReportUserInfo(const std::string& setType,
                               const std::map<std::string, engine::Json>& properties);

    // How many requests were sent to a server (none while not started); tests read it.
    static int sentCount() { return sent_; }

  private:
    static inline int sent_ = 0;
};

}  // namespace tavik
