/*
 * Converts the career counters to and from JSON under their field names. Reading builds a separate
 * record and assigns it last, so a throw leaves the caller's counters untouched.
 */
#include "game/player/model/CareerDataType.h"

#include "game/player/model/RecordJson.h"

namespace game {

void to_json(engine::Json& j, const CareerDataType& v) {
    j = engine::Json::object();
    record_json::Write(j, "coinCount", v.coinCount);
    record_json::Write(j, "moveOutCount", v.moveOutCount);
}

void from_json(const engine::Json& j, CareerDataType& v) {
    record_json::RequireObject(j, "CareerDataType");
    CareerDataType r;
    record_json::Read(j, "coinCount", r.coinCount);
    record_json::Read(j, "moveOutCount", r.moveOutCount);
    v = r;
}

}  // namespace game
