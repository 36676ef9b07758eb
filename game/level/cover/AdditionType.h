#pragma once
#include <cstdint>

namespace game {

// Cover kinds of a layout entry's aType.
enum class AdditionType : int32_t { None = 0, Eggshell = 1, Switch = 2 };

}  // namespace game
