#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// What a finished scene load answers: the scene's name and the root objects it made.
struct LoadedScene {
    std::string name;
    std::vector<Ref<GameObject>> roots;
};

}  // namespace engine
