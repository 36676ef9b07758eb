#pragma once
#include <vector>

#include "tools/levelgen/solve/SolveStep.h"

namespace levelgen {

struct SolveResult {
    enum class Status {
        Solved,
        Unsolvable,  // every reachable board was tried
        GaveUp,      // the node limit was reached first
    };
    Status status = Status::Unsolvable;
    std::vector<SolveStep> steps;
    int nodes = 0;  // actions simulated

    bool solved() const { return status == Status::Solved; }
    static const char* StatusName(Status s);
};

}  // namespace levelgen
