#pragma once
#include "engine/core/Json.h"

namespace engine {

// The active scene as JSON: its name and every active object with path, placement and components.
Json DumpScene();

}  // namespace engine
