#pragma once
#include <cstdint>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One daily task. Table "task".
class ConfigTask : public ConfigBase<ConfigTask> {
public:
    static constexpr const char* ClassName = "ConfigTask";
    static constexpr const char* TableKey = "task";

    int32_t id = 0;  // task id, equal to the row key
    int32_t groupId = 0;  // task group; one group a day
    int32_t taskType = 0;  // the DayTaskType
    int32_t taskParam = 0;  // the count asked for
    int32_t emao = 0;  // feathers it gives
    int32_t taskAward = 0;  // award id it gives

    void readJson(const engine::Json& object);
};

}  // namespace game
