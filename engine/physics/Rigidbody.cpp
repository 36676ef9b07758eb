/*
 * Loads a body's motion fields from its component data, handing each current value to the reader
 * as the fallback for that field.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

namespace engine {

VANDRA_REGISTER_COMPONENT(Rigidbody, "Rigidbody")

void Rigidbody::ReadFields(const FieldReader& f) {
    velocity = f.GetVec3("velocity", velocity);
    angularVelocity = f.GetVec3("angularVelocity", angularVelocity);
    isKinematic = f.Get<bool>("isKinematic", isKinematic);
}

}  // namespace engine
