#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace levelgen {

// A small seeded random source with its own range mapping, so a seed gives the same layouts with every
// standard library.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    // Uniform in [lo, hi], both included; lo when hi < lo.
    int Range(int lo, int hi);
    // Uniform in [0, 1).
    double Unit();
    bool Chance(double p) { return Unit() < p; }
    template <class T>
    void Shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<std::size_t>(Range(0, static_cast<int>(i) - 1))]);
    }

    // Mixes numbers into one seed.
    static uint64_t Seed(uint64_t a, uint64_t b, uint64_t c = 0);

  private:
    uint64_t state_;
};

}  // namespace levelgen
