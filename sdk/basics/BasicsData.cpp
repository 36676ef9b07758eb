/*
 * Turns the archive's JSON section into a BasicsData, field by field, starting from the defaults.
 * Read picks the check by the C++ type of the target, and a rejected value leaves the target
 * untouched, so one bad field does not cost the others.
 */
#include "sdk/basics/BasicsData.h"

#include <limits>

#include "engine/core/Log.h"

namespace tavik {
namespace {

void Warn(const char* key) {
    engine::Log::Warning(std::string("archive base section: \"") + key + "\" has the wrong kind");
}

// Missing and null are treated alike.
template <class T>
void Read(const engine::Json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean())
            out = it->template get<bool>();
        else
            Warn(key);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Accepts integers too, so a pay_sum stored as 5 reads as 5.0.
        if (it->is_number())
            out = it->template get<T>();
        else
            Warn(key);
    } else {
        // Compares as int64_t before narrowing: 3000000000 for an int32_t field is warned about,
        // not wrapped.
        if (it->is_number_integer() && it->template get<int64_t>() >= std::numeric_limits<T>::min() &&
            it->template get<int64_t>() <= std::numeric_limits<T>::max())
            out = static_cast<T>(it->template get<int64_t>());
        else
            Warn(key);
    }
}

}  // namespace

BasicsData BasicsData::FromJson(const engine::Json& j) {
    BasicsData d;
    // A non-object yields plain defaults without a warning; InitData logs that case itself.
    if (!j.is_object()) return d;
    if (auto it = j.find("today_num"); it != j.end() && !it->is_null()) {
        if (it->is_object())
            d.today_num = *it;
        else
            Warn("today_num");
    }
    if (auto it = j.find("rv_list"); it != j.end() && !it->is_null()) {
        if (it->is_array())
            d.rv_list = *it;
        else
            Warn("rv_list");
    }
    Read(j, "sync_time", d.sync_time);
    Read(j, "rv_sum", d.rv_sum);
    Read(j, "ins_sum", d.ins_sum);
    Read(j, "ins_unlock", d.ins_unlock);
    Read(j, "max_level", d.max_level);
    Read(j, "pay_count", d.pay_count);
    Read(j, "pay_sum", d.pay_sum);
    Read(j, "review_type", d.review_type);
    Read(j, "review_time", d.review_time);
    return d;
}

}  // namespace tavik
