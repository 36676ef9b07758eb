/*
 * Loads a flat body's motion fields, with a two-part velocity and a single number for the spin,
 * each current value serving as the fallback.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

namespace engine {

VANDRA_REGISTER_COMPONENT(Rigidbody2D, "Rigidbody2D")

void Rigidbody2D::ReadFields(const FieldReader& f) {
    velocity = f.GetVec2("velocity", velocity);
    angularVelocity = f.Get<float>("angularVelocity", angularVelocity);
    isKinematic = f.Get<bool>("isKinematic", isKinematic);
}

}  // namespace engine
