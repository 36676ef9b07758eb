#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Json.h"

namespace tavik {

// The "base" section of the player archive: the SDK's own counters. JSON names are the field names.
struct BasicsData {
    engine::Json today_num = engine::Json::object();  // today's "rewarded" and "interstitial"
    int64_t sync_time = 0;                            // when today_num was last started afresh
    int32_t rv_sum = 0;
    engine::Json rv_list = engine::Json::array();  // tags of the first 10 rewarded videos
    int32_t ins_sum = 0;
    bool ins_unlock = false;
    int32_t max_level = 0;
    int32_t pay_count = 0;
    double pay_sum = 0;
    int32_t review_type = 0;
    int64_t review_time = 0;

    // Fields of the wrong kind keep their defaults, each with a warning; missing ones keep them silently.
    static BasicsData FromJson(const engine::Json& j);
};

}  // namespace tavik
