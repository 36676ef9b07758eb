/*
 * Advances a 64-bit state and maps its output to ranges and fractions; equal seeds and equal call
 * order give equal results.
 */
#include "tools/levelgen/gen/Rng.h"

namespace levelgen {

uint64_t Rng::Next() {
    // splitmix64
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int Rng::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widening before the subtraction keeps a large span, such as from a negative lo, from
    // overflowing int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return lo + static_cast<int>(Next() % span);
}

double Rng::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

uint64_t Rng::Seed(uint64_t a, uint64_t b, uint64_t c) {
    Rng r(a * 0x100000001b3ull ^ (b + 0x632be59bd9b4e019ull) ^ (c << 32));
    r.Next();
    return r.Next();
}

}  // namespace levelgen
