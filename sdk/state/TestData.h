/*
 * Process-wide test switches, a table of numbers by name and a login code, which Reset returns to
 * off and empty.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace tavik {

// The QA test mode.
struct TestData {
    static inline bool TavikTest = false;
    static inline bool ReportInit = false;
    static inline bool ReportAd = false;
    static inline std::map<std::string, int32_t> NetTimes;
    static inline std::string TestLoginCode;

    static void Reset() {
        TavikTest = ReportInit = ReportAd = false;
        NetTimes.clear();
        TestLoginCode.clear();
    }
};

}  // namespace tavik
