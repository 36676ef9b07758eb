#pragma once
#include <cstdint>

namespace game {

// The day's challenge kind: hard goose levels, or the fruit-eating mode.
enum class ChallengeType : int32_t { Hard = 1, Sheep = 2 };

}  // namespace game
