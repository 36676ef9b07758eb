#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"

namespace game {

// An object of the tag from the pool, else a fresh copy of "{folder}{tag}" under parent, named by the tag;
// none when neither can be had.
engine::Task<engine::Ref<engine::GameObject>> TakePooledCopy(engine::Ref<engine::GameObject> parent,
                                                             std::string folder, std::string tag);

}  // namespace game
