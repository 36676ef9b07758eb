#pragma once
#include <cstdint>

namespace game {

// Role of a track point: edge1 to edge4 and exit lie on the loop, leave points lead off the scene.
enum class RacePointType : int32_t { edge1 = 1, edge2 = 2, edge3 = 3, edge4 = 4, exit = 5, leave = 6 };

}  // namespace game
