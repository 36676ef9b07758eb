/*
 * Fills a level's plan from fixed cases, setting just the fields that differ from the struct's
 * defaults, so a mechanic a case doesn't mention stays at 0.
 */
#include "tools/fruitgen/gen/FruitPlan.h"

#include <algorithm>

namespace fruitgen {

FruitPlan FruitPlan::ForLevel(int32_t level, bool rotated) {
    FruitPlan p;
    p.rotated = rotated;
    switch (level) {
        case 1:
            p.geese = 5;
            p.guide = true;
            break;
        case 2:
            p.geese = 8;
            p.fruitMax = 3;
            break;
        case 3:
            p.geese = 10;
            p.eggshells = 2;
            break;
        case 4:
            p.geese = 12;
            p.countdowns = 2;
            p.eggshells = 1;
            break;
        case 5:
            p.geese = 12;
            p.switches = 2;
            break;
        case 6:
            p.geese = 14;
            p.bombs = 2;
            p.eggshells = 1;
            break;
        default:
            // One goose more a level up to the cap: level 7 gets 16, level 10 gets 19, level 15
            // and later get 24.
            p.geese = std::min(24, 16 + (level - 7));
            p.fruitMax = 3;
            p.countdowns = 1;
            p.bombs = 1;
            p.switches = 1;
            p.eggshells = 1;
            break;
    }
    return p;
}

}  // namespace fruitgen
