#pragma once
#include <cstdint>

namespace game {

// The kind of a layout entry of the fruit mode.
enum class EatObjectType : int32_t { Fruit = 1, Sheep = 2, TimeSheep = 3, BombSheep = 4 };

}  // namespace game
