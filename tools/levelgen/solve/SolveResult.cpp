/*
 * Maps a solve status to fixed text; a value outside the enum falls through to the question mark.
 */
#include "tools/levelgen/solve/SolveResult.h"

namespace levelgen {

const char* SolveResult::StatusName(Status s) {
    switch (s) {
        case Status::Solved:
            return "solved";
        case Status::Unsolvable:
            return "unsolvable";
        case Status::GaveUp:
            return "gave up at the node limit";
    }
    return "?";
}

}  // namespace levelgen
