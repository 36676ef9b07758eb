#pragma once
#include <vector>

#include "game/foundation/config/CloudData.h"
#include "game/foundation/config/MovableData.h"
#include "tools/levelgen/sim/Action.h"
#include "tools/levelgen/solve/SolveResult.h"

namespace levelgen {

// A layout as the tables hold it, with the order it was built to be cleared in and the solver's proof.
struct GeneratedLayout {
    std::vector<game::MovableData> movables;  // in cell order
    std::vector<game::CloudData> clouds;
    std::vector<Action> plannedOrder;  // pieces by their place in movables
    SolveResult proof;
    int attempts = 0;
};

}  // namespace levelgen
