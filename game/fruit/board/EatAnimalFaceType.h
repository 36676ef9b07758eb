#pragma once
#include <cstdint>

namespace game {

// The four ways a fruit-mode goose can face, as grid steps: up +y, down -y, left -x, right +x.
enum class EatAnimalFaceType : int32_t { up = 1, down = 2, left = 3, right = 4 };

}  // namespace game
