#pragma once

namespace levelgen {

// When the taps of a solution fall, in seconds from the first tap. Each tap waits until the board has
// come to rest after the one before, plus a pause; countdown geese must be gone a margin before their time.
struct Schedule {
    double settle = 0.35;          // pause after the board came to rest
    double minGap = 0.5;           // shortest time between two taps
    double countdownMargin = 6.0;  // seconds a countdown goose must be gone before its count runs out
    // A cloud that ran out dissolves for 1.8 s and takes taps until it is gone; a tap on its cell waits.
    double cloudFade = 2.0;

    double NextTap(double tapTime, int steps) const;
    static double StepsToSeconds(int steps);
};

}  // namespace levelgen
