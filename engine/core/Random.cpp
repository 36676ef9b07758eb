/*
 * Draws every number from one generator shared by the whole process, seeded from the device on
 * first use until Seed replaces that state.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}
}  // namespace

void Random::Seed(uint64_t seed) { Gen().seed(seed); }
void Random::SeedFromDevice() { Gen().seed(std::random_device{}()); }
std::mt19937_64& Random::engine() { return Gen(); }

// The distribution includes both ends, hence the minus one: Range(0, 3) draws 0, 1 or 2.
int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Gen());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Inclusive on both ends: draw on a fine integer grid.
    constexpr uint32_t steps = 1u << 24;
    // Floats hold integers up to 2^24 exactly, so the top draw gives t = 1.
    std::uniform_int_distribution<uint32_t> d(0, steps);
    float t = static_cast<float>(d(Gen())) / static_cast<float>(steps);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() { return Range(0.f, 1.f); }

}  // namespace engine
