#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/levelgen/gen/LayoutPlan.h"

namespace levelgen {

// The plan of the shipped layouts, read from the loaded level tables: every layout a main-mode level row
// names (its invokeId and its dynamicsLevel) and every layout a hard-challenge row names. A level holds
// the kinds introduced by the rows up to it (a row's "mechanism" introduces a kind); the kind a row
// introduces shows in strength there, and boards grow with the level.
class ContentPlanner {
  public:
    explicit ContentPlanner(uint64_t seed) : seed_(seed) {}

    // Needs the configuration loaded (ConfigManager). Plans in table order, main layouts first.
    std::vector<LayoutPlan> PlanAll(std::string* warnings) const;

    // Geese on a main level's board.
    static int MainGeese(int32_t level);
    static int HardGeese(int32_t level);

  private:
    LayoutPlan MainPlan(int32_t level, float scale, bool rotated, const std::map<int, int32_t>& introduced,
                        int32_t layoutId, int variant) const;
    LayoutPlan HardPlan(int32_t level, float scale, bool rotated, int32_t layoutId) const;
    // The layout mechanism ids of a kind (ids above 9; 1 to 9 are the rows named after the kinds).
    static std::vector<int32_t> TypeIDs(int kind);

    uint64_t seed_;
};

}  // namespace levelgen
