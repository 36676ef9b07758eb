#pragma once

namespace levelgen {

// One thing the player does to one piece.
struct Action {
    enum class Kind {
        Tap,    // a tap: the kind's tap reaction
        Press,  // an elephant pressed and released in place: it runs
        Swipe,  // an elephant slid against its facing: it turns round
    };
    Kind kind = Kind::Tap;
    int piece = 0;

    bool operator==(const Action&) const = default;
};

}  // namespace levelgen
