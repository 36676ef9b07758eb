#pragma once
#include <cstdint>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One goose kind as placed in layouts. Table "mechanism".
class ConfigMechanism : public ConfigBase<ConfigMechanism> {
public:
    static constexpr const char* ClassName = "ConfigMechanism";
    static constexpr const char* TableKey = "mechanism";

    int32_t id = 0;  // mechanism id, equal to the row key; a goose's typeID
    int32_t gooseType = 0;  // the MovableType of the goose
    int32_t typeValue = 0;  // the kind's number: bomb collisions, countdown seconds

    void readJson(const engine::Json& object);
};

}  // namespace game
