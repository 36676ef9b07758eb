#pragma once
#include <string>

#include "engine/core/Transform.h"

namespace engine {

// A slot of a skeleton: what it shows now, and what it shows in the setup pose. An empty attachment
// means the slot is hidden. Where it is drawn: a box centred at position (size 0 draws nothing) in the
// skeleton's local space, tinted by color; a block slot is drawn as a plain block of its colour.
struct SkeletonSlot {
    std::string name;
    std::string attachment;
    std::string setupAttachment;
    Vec2 position{0.f};
    Vec2 size{0.f};
    Vec4 color{1.f};
    bool block = false;

    bool visible() const { return !attachment.empty(); }
};

// How an animation moves the whole skeleton, in the absence of bones: a swing (degrees either way) and a
// bounce (units up) once per loop.
struct SkeletonMotion {
    float swing = 0.f;
    float bounce = 0.f;
};

}  // namespace engine
