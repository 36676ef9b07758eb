#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Template.h"

namespace game {

// One pool definition: the tag, the template its copies are made from, and how many to make up front.
struct Pool {
    std::string tag;
    std::shared_ptr<engine::Template> prefab;
    int32_t initialPoolSize = 0;
};

}  // namespace game
