#pragma once
#include "engine/core/Component.h"

namespace engine {

// A flat body's motion state; plain fields like Rigidbody.
class Rigidbody2D : public Component {
public:
    Vec2 velocity{0.f};
    float angularVelocity = 0.f;
    bool isKinematic = false;

    void ReadFields(const FieldReader& f) override;
};

}  // namespace engine
