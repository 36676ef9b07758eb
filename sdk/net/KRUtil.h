#pragma once
#include <map>
#include <optional>
#include <string>

#include "sdk/net/KRLaunchOptions.h"

namespace tavik {

// Launch attribution and the platform SDK version test.
class KRUtil {
  public:
    static KRLaunchOptions GetLaunchOptionsSync();
    // The first key whose value is present and not empty; an empty key ends the list.
    static std::string GetValueFromKey(const std::map<std::string, std::string>& query,
                                       const std::string& key, const std::string& key2 = "",
                                       const std::string& key3 = "", const std::string& key4 = "");
    static std::optional<std::string> GetValueOrNull(const std::map<std::string, std::string>& query,
                                                     const std::string& key);
    // True when the platform SDK's version is at least `version`.
    static bool Support(const std::string& version);
    static void Reset() { _launchOptions.reset(); }

  private:
    static inline std::optional<KRLaunchOptions> _launchOptions;
};

}  // namespace tavik
