#pragma once

namespace game {

// The dress-up slots; a worn outfit is six clothes ids in slot order 1 to 6.
enum class ClothesType { hat = 1, cloth = 2, shoe = 3, bag = 4, circle = 5, dance = 6, suit = 10 };

}  // namespace game
