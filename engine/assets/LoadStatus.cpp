/*
 * Gives each load status a fixed word, for printing and for streams.
 */
#include "engine/assets/LoadStatus.h"

namespace engine {

const char* ToString(LoadStatus status) {
    switch (status) {
        case LoadStatus::None: return "None";
        case LoadStatus::Succeeded: return "Succeeded";
        case LoadStatus::Failed: return "Failed";
    }
    // Reached only by a value outside the enum.
    return "?";
}

std::ostream& operator<<(std::ostream& out, LoadStatus status) { return out << ToString(status); }

}  // namespace engine
