#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The shared random source. Seeded from the command line for repeatable runs.
class Random {
public:
    static void Seed(uint64_t seed);
    static void SeedFromDevice();
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Real in [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // Real in [0, 1].
    static float value();
    static std::mt19937_64& engine();
};

}  // namespace engine
