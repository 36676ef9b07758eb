/*
 * Converts the clothes collection to and from JSON, with both directions using the same four
 * member names.
 */
#include "game/player/model/ClothCollectType.h"

#include "game/player/model/RecordJson.h"

namespace game {

void to_json(engine::Json& j, const ClothCollectType& v) {
    j = engine::Json::object();
    record_json::Write(j, "egg", v.egg);
    record_json::Write(j, "eggAwardIdx", v.eggAwardIdx);
    record_json::Write(j, "partStates", v.partStates);
    record_json::Write(j, "suitAwardStates", v.suitAwardStates);
}

void from_json(const engine::Json& j, ClothCollectType& v) {
    record_json::RequireObject(j, "ClothCollectType");
    // Starts from defaults, not from v: a member missing in the JSON becomes 0 or an empty map,
    // whatever v held before.
    ClothCollectType r;
    record_json::Read(j, "egg", r.egg);
    record_json::Read(j, "eggAwardIdx", r.eggAwardIdx);
    record_json::Read(j, "partStates", r.partStates);
    record_json::Read(j, "suitAwardStates", r.suitAwardStates);
    v = std::move(r);
}

}  // namespace game
