#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/config/MovableData.h"

namespace levelgen {

// A level row that introduces a goose kind opens the kind's dialog and slide-in tip, which tell the number
// (the bomb's collisions) of the kind's own mechanism row. The board of that level must agree: every goose
// of the introduced kind on the row's layouts takes the same number.
class IntroducedKindCheck {
  public:
    // The geese of a main-mode layout by its id; none when there is no such layout.
    using LayoutGeese = std::function<const std::vector<game::MovableData>*(int32_t layoutId)>;

    // Needs the configuration loaded (ConfigManager). One line per goose that disagrees, empty when all
    // agree.
    static std::vector<std::string> Disagreements(const LayoutGeese& geese);
    // The layout mechanism ids (above 9) of a kind whose number is the kind's own row's; every id of the
    // kind when that row is missing.
    static std::vector<int32_t> AgreeingIds(int32_t kind);
};

}  // namespace levelgen
