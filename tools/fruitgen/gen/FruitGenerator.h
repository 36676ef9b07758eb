#pragma once
#include <cstdint>
#include <optional>

#include "tools/fruitgen/gen/FruitPlan.h"
#include "tools/fruitgen/model/FruitLayout.h"
#include "tools/levelgen/solve/Schedule.h"

namespace fruitgen {

// Builds a fruit layout in reverse from an empty board: each goose is placed with a free way out past the
// pieces already there (fruit of its own colour aside), preferring cells in their way, and gets fruit of
// its colour on its way; taking the geese out in the reverse order clears the board. Countdown geese go in
// last (they leave first) with time to spare; covers are set so that order opens them. The solver then
// proves the layout from scratch; one that fails is built again from the next seed. Seeded and
// deterministic.
class FruitGenerator {
  public:
    explicit FruitGenerator(levelgen::Schedule schedule = {}) : schedule_(schedule) {}

    std::optional<FruitLayout> Generate(const FruitPlan& plan, float lvProp, uint64_t seed,
                                        int attempts = 64) const;
    // The cells a layout may use: inside the race track also when the board is turned.
    static bool InArea(int x, int y, bool rotated);

  private:
    std::optional<FruitLayout> Build(const FruitPlan& plan, float lvProp, uint64_t seed) const;
    levelgen::Schedule schedule_;
};

}  // namespace fruitgen
