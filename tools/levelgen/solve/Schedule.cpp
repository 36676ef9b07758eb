/*
 * Converts movement steps to seconds and spaces taps: by default 100 steps give 1.6 + 0.35 = 1.95
 * s.
 */
#include "tools/levelgen/solve/Schedule.h"

#include <algorithm>

#include "tools/levelgen/sim/MoverRules.h"

namespace levelgen {

double Schedule::StepsToSeconds(int steps) { return steps * static_cast<double>(MoverRules::kStep); }

double Schedule::NextTap(double tapTime, int steps) const {
    return tapTime + std::max(minGap, StepsToSeconds(steps) + settle);
}

}  // namespace levelgen
