#pragma once

namespace game {

// Which red dot an "UpdateRedDot" event is about.
enum class RedDotType { none = 0, sign = 1, skin = 2, clothes = 3, rank = 4, dayTask = 5 };

}  // namespace game
