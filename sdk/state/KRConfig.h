/*
 * Holds the ad and review settings as plain structs, with one process-wide slot for each section.
 * The slots are optionals, so a section that never arrived can be told from one that arrived with
 * default values.
 */
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace tavik {

struct AdConfig {
    std::vector<std::string> bannerIds;
    std::vector<std::string> interstitialIds;
    std::vector<std::string> rewardedVideoIds;
};

struct InterstitialAdStrategy {
    int32_t day = 0;
    int32_t level = 0;
    int32_t interval = 0;
    int32_t max = 0;
    // Each key leads to a list of raw JSON values; their types are not checked here, so a reader
    // has to.
    std::map<std::string, std::vector<engine::Json>> events;
};

struct InterstitialAdConfig {
    bool open = false;
    std::vector<InterstitialAdStrategy> strategy;
};

struct ReviewConfig {
    bool open = false;
    std::map<std::string, int32_t> start;
    std::map<std::string, int32_t> day;
    int32_t max = 0;
};

// The parsed remote SDK configuration, empty until its section arrives.
struct KRConfig {
    static inline std::optional<AdConfig> ad;
    static inline std::optional<InterstitialAdConfig> interstitial;
    static inline std::optional<ReviewConfig> review;
    static void Reset() {
        ad.reset();
        interstitial.reset();
        review.reset();
    }
};

}  // namespace tavik
