#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace game {

// Today's daily tasks. The maps are always present; an empty map stands for an absent one.
struct DayTaskDataType {
    std::vector<int32_t> taskIds;
    int32_t feather = 0;   // feathers earned from tasks today
    std::string date;      // the task day, "yyyy-MM-dd" in UTC
    int32_t giftBox = 0;   // 2 once the day's gift box has been taken
    std::map<int32_t, int32_t> taskStates;   // task id -> 2 once its award has been taken
    std::map<int32_t, int32_t> taskPros;     // DayTaskType value -> progress
    std::map<int32_t, int32_t> reportTasks;  // task id -> 1 once its completion was counted

    // Empties the record for a new day.
    void init();
    bool operator==(const DayTaskDataType&) const = default;
};

void to_json(engine::Json& j, const DayTaskDataType& v);
void from_json(const engine::Json& j, DayTaskDataType& v);

}  // namespace game
