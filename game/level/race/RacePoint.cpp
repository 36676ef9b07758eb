/*
 * Loads and saves a track point's role as its enum number.
 */
#include "game/level/race/RacePoint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

namespace game {

VANDRA_REGISTER_COMPONENT(RacePoint, "RacePoint")

void RacePoint::ReadFields(const engine::FieldReader& f) {
    const int32_t v = f.Get<int32_t>("pointType", static_cast<int32_t>(pointType));
    // A number outside 1 to 6 is ignored and the point keeps the role it had.
    if (v >= 1 && v <= 6) pointType = static_cast<RacePointType>(v);
}

void RacePoint::DumpFields(engine::Json& out) const { out["pointType"] = static_cast<int32_t>(pointType); }

}  // namespace game
