#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Transform.h"

namespace engine {

// One channel of a track: keys of (time, x, y, z), in time order.
struct ClipCurve {
    struct Key {
        float time = 0.f;
        Vec3 value{0.f};
    };
    std::vector<Key> keys;

    bool empty() const { return keys.empty(); }
    // The value at time t: held before the first key and after the last; between keys linear, or the
    // earlier key's value when stepped.
    Vec3 Sample(float t, bool stepped) const;
    // The same, starting from the key pair of the last call (`hint`, kept up to date), which a playing
    // clip meets again frame after frame.
    Vec3 Sample(float t, bool stepped, size_t& hint) const;
};

// The keys that move one child of a clip's object. Values are relative to the child's pose before any
// clip moved it, so one track fits every model built on the same children: position keys are offsets,
// rotation keys are Euler degrees turned after the rest rotation, scale keys are factors.
//
// Template fields (in a clip's "tracks"):
//   {"path": "skin", "interpolation": "Linear" | "Step",
//    "position": [[0, 0, 0, 0], [0.25, 0, 0.3, 0]], "rotation": [[t, x, y, z]...], "scale": [[t, x, y,
//    z]...]}
struct ClipTrack {
    std::string path;  // below the clip's object; empty: the object's first child
    bool stepped = false;
    ClipCurve position, rotation, scale;

    // Reads one track; false (and why in error) when it cannot be used.
    static bool Read(const Json& json, ClipTrack& out, std::string& error);
    // The time of the last key over all channels.
    float lastKeyTime() const;
};

}  // namespace engine
