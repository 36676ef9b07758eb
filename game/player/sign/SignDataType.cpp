/*
 * Converts the sign-in record to and from JSON under key names that both directions must share.
 */
#include "game/player/sign/SignDataType.h"

#include "game/player/model/RecordJson.h"

namespace game {

void to_json(engine::Json& j, const SignDataType& v) {
    j = engine::Json::object();
    record_json::Write(j, "day", v.day);
    record_json::Write(j, "receive", v.receive);
    record_json::Write(j, "targetIdx", v.targetIdx);
    record_json::Write(j, "awardIds", v.awardIds);
}

void from_json(const engine::Json& j, SignDataType& v) {
    record_json::RequireObject(j, "SignDataType");
    // Starts from the defaults, not from v, and replaces v only after the last read, so an
    // exception leaves v unchanged.
    SignDataType r;
    record_json::Read(j, "day", r.day);
    record_json::Read(j, "receive", r.receive);
    record_json::Read(j, "targetIdx", r.targetIdx);
    record_json::Read(j, "awardIds", r.awardIds);
    v = std::move(r);
}

}  // namespace game
