#pragma once

namespace levelgen {

// What a probe met first.
struct RayHit {
    enum class Kind { None, Mover, Track, Farmer };
    Kind kind = Kind::None;
    int piece = -1;        // the piece met (Mover), or the farmer whose ground was met (Farmer)
    float distance = 0.f;  // board units

    explicit operator bool() const { return kind != Kind::None; }
};

}  // namespace levelgen
