#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace game {

// Interface pieces that are not part of a scene: a template loaded by its address below "Assets/"
// (without the template extension) and copied under a parent.
struct UiLoad {
    // Completes with the copy, or with none when the template does not load (the loader logs it) or the
    // parent went away meanwhile.
    static engine::Task<engine::Ref<engine::GameObject>> Copy(std::string address, engine::Ref<engine::GameObject> parent);
};

}  // namespace game
