#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace game {

// One goose of a layout.
struct MovableData {
    std::string index;  // the board cell as decimal text; also the key of the layout's skin mapping
    int32_t typeID = 0;  // mechanism id, a key of "mechanism"; 0 a plain goose
    glm::vec3 position{0.f};  // carried; the cell decides the place
    float eulerAngles = 0.f;  // facing in degrees about the vertical axis
    int32_t aType = 0;  // cover: 0 none, 1 eggshell, 2 leaf switch
    int32_t aVal = 0;  // the cover's number
    std::vector<glm::vec3> paths;  // a patrolling farmer's route

    void readJson(const engine::Json& object);
};

}  // namespace game
