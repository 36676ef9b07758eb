#pragma once
#include "engine/core/Component.h"

namespace engine {

// A body's motion state. Nothing is simulated; pools reset these fields when they reuse an object.
class Rigidbody : public Component {
public:
    Vec3 velocity{0.f};
    Vec3 angularVelocity{0.f};
    bool isKinematic = false;

    void ReadFields(const FieldReader& f) override;
};

}  // namespace engine
