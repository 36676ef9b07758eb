#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/ClipTrack.h"
#include "engine/anim/WrapMode.h"

namespace engine {

// One clip of a ClipAnimation and how it is playing.
struct ClipState {
    std::string name;
    float length = 0.f;  // seconds
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;           // playing
    float time = 0.f;               // seconds into the clip
    int64_t playFrame = -1;         // frame Play started it in; its time runs from the next frame
    std::vector<ClipTrack> tracks;  // the children it moves while it plays
};

}  // namespace engine
