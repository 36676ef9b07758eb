#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/foundation/helper/AwardData.h"

namespace game {

// The parameter of the award pop-up "ShowAwardDialog": award row ids or ready display records, and what to
// run when the pop-up closes.
struct AwardDialgParam {
    std::optional<std::vector<int32_t>> awardIds;
    std::optional<std::vector<AwardData>> awardDatas;
    std::function<void()> callBack;

    AwardDialgParam(std::vector<int32_t> ids, std::function<void()> cb)
        : awardIds(std::move(ids)), callBack(std::move(cb)) {}
    AwardDialgParam(std::vector<AwardData> datas, std::function<void()> cb)
        : awardDatas(std::move(datas)), callBack(std::move(cb)) {}
};

}  // namespace game
