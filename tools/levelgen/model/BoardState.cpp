/*
 * Answers questions about a board and condenses it into a 64-bit hash. The hash covers pieces and
 * clouds in list order, but not the countdown or outcome fields.
 */
#include "tools/levelgen/model/BoardState.h"

#include <cmath>

namespace levelgen {

int BoardState::ListedCount() const {
    int n = 0;
    for (const Mover& p : pieces) n += p.listed ? 1 : 0;
    return n;
}

bool BoardState::CellClouded(int32_t cell) const {
    for (const CloudState& c : clouds)
        if (c.index == cell && c.count > 0) return true;
    return false;
}

namespace {

void Mix(uint64_t& h, uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

// Rounds to steps of 1/64, so tiny float differences mostly hash alike: 1.5 becomes 96.
uint64_t Quantised(float v) { return static_cast<uint64_t>(static_cast<int64_t>(std::lround(v * 64.f))); }

}  // namespace

uint64_t BoardState::Hash() const {
    uint64_t h = 1469598103934665603ull;
    for (const Mover& p : pieces) {
        // A piece neither listed nor present adds one fixed marker, so where it ended up does not
        // separate otherwise equal boards.
        if (!p.listed && !p.present) {
            Mix(h, 0xdead);
            continue;
        }
        Mix(h, Quantised(p.pos.x));
        Mix(h, Quantised(p.pos.y));
        Mix(h, static_cast<uint64_t>(std::lround(p.yaw)));
        Mix(h, static_cast<uint64_t>(p.coverVal) * 4 + static_cast<uint64_t>(p.aType));
        Mix(h, static_cast<uint64_t>(p.bombCount));
        Mix(h, static_cast<uint64_t>(p.followFace) * 2 + (p.listed ? 1 : 0));
        Mix(h, Quantised(p.reboundStart.x) ^ (Quantised(p.reboundStart.y) << 20));
    }
    for (const CloudState& c : clouds)
        Mix(h, static_cast<uint64_t>(c.index) * 1000 + static_cast<uint64_t>(c.count));
    return h;
}

}  // namespace levelgen
