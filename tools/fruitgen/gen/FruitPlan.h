#pragma once
#include <cstdint>

namespace fruitgen {

// What the layout of a fruit level holds: its geese, their fruit, and the mechanics it introduces or mixes
// in. Level 1 is the guide level: few geese, and goose 370 free to go first with fruit ahead of it.
struct FruitPlan {
    int geese = 5;
    int fruitMin = 1;
    int fruitMax = 2;
    int eggshells = 0;
    int switches = 0;
    int countdowns = 0;
    int bombs = 0;
    bool guide = false;
    bool rotated = false;

    // The plan of a level by its number (levels past the last plan grow from it).
    static FruitPlan ForLevel(int32_t level, bool rotated);
};

}  // namespace fruitgen
