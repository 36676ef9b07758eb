/*
 * Registers the probe components during static initialization, so templates can create them by
 * type.
 */
#include "Probes.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/ComponentRegistry.h"

VANDRA_REGISTER_COMPONENT(Probe, "Probe")
namespace {
const bool rectRegistered = [] {
    engine::ComponentRegistry::Register<RectProbe>(engine::kRectComponentType);
    return true;
}();
}  // namespace
