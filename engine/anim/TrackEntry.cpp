/*
 * Completion listeners are keyed by rising tokens, so removing an unknown token does nothing.
 */
#include "engine/anim/TrackEntry.h"

namespace engine {

int TrackEntry::AddCompleteListener(Listener fn) {
    const int token = nextToken_++;
    listeners_.emplace(token, std::move(fn));
    return token;
}

void TrackEntry::RemoveCompleteListener(int token) { listeners_.erase(token); }

}  // namespace engine
