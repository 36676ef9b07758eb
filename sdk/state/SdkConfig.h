#pragma once
#include <string>

namespace tavik {

// The start-up settings, filled by the SDK manager's start-up.
struct SdkConfig {
    static inline std::string Gid;
    static inline bool Debug = false;
    static inline std::string CfgVersion;
    static inline bool ReportTa = false;
    static inline bool ReportTd = false;
    static inline std::string KivoraTaAppId;
    // Arrives at run time from the settings; never stored or logged.
    static inline std::string KivoraTaAppKey;
    static inline bool JumpWechat = false;
    static inline std::string GameVersion = "1.0.0.0";
    static inline bool Network = true;
    static inline bool OldReport = false;

    static void Reset() {
        Gid.clear();
        Debug = false;
        CfgVersion.clear();
        ReportTa = ReportTd = false;
        KivoraTaAppId.clear();
        KivoraTaAppKey.clear();
        JumpWechat = false;
        GameVersion = "1.0.0.0";
        Network = true;
        OldReport = false;
    }
};

}  // namespace tavik
