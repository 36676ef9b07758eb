#pragma once
#include <cstdint>
#include <vector>

namespace game {

class MovableBase;

// Chooses the geese the shuffle prop turns round: the outermost goose that can safely face the other way,
// up to two safe geese near it, then the outermost remaining safe geese. A goose is safe when, turned half
// round, it has no unfinished piece within 100 ahead; every goose is judged against the board as it is.
class OuterShuffleSystem {
public:
    static constexpr float NEARBY_THRESHOLD = 3.0f;
    static constexpr int32_t MaxNearby = 2;
    static constexpr float SafeDistance = 100.f;

    // The geese to turn, in turning order.
    std::vector<MovableBase*> ExecuteShuffle(const std::vector<MovableBase*>& list, int32_t targetCount) const;
    // Turns the goose half round, asks for obstacles ahead, and turns it back, all at once.
    static bool IsSafeToTurn(MovableBase* goose);
};

}  // namespace game
