/*
 * Converts the challenge period's record, with its lists and nested maps, to and from JSON.
 * Writing emits every member, even empty ones, while reading tolerates absent members but rejects
 * the whole record when one has the wrong kind.
 */
#include "game/player/model/DailyChallengeVo.h"

#include "game/player/model/RecordJson.h"

namespace game {

void to_json(engine::Json& j, const DailyChallengeVo& v) {
    j = engine::Json::object();
    record_json::Write(j, "successNum", v.successNum);
    record_json::Write(j, "guideStep", v.guideStep);
    record_json::Write(j, "startTime", v.startTime);
    record_json::Write(j, "typeIdx", v.typeIdx);
    record_json::Write(j, "themeAwardIdx", v.themeAwardIdx);
    record_json::Write(j, "initThemeList", v.initThemeList);
    record_json::Write(j, "passGroupRecords", v.passGroupRecords);
    record_json::Write(j, "groupRecords", v.groupRecords);
    record_json::Write(j, "getAwardRecords", v.getAwardRecords);
    // The key keeps the field's capital P; JSON names are case-sensitive, so the read below must
    // spell it the same way.
    record_json::Write(j, "PassGroupCounts", v.PassGroupCounts);
}

void from_json(const engine::Json& j, DailyChallengeVo& v) {
    record_json::RequireObject(j, "DailyChallengeVo");
    // Filled apart from v, so a failure at a late member cannot leave v half old and half new.
    DailyChallengeVo r;
    record_json::Read(j, "successNum", r.successNum);
    record_json::Read(j, "guideStep", r.guideStep);
    record_json::Read(j, "startTime", r.startTime);
    record_json::Read(j, "typeIdx", r.typeIdx);
    record_json::Read(j, "themeAwardIdx", r.themeAwardIdx);
    record_json::Read(j, "initThemeList", r.initThemeList);
    record_json::Read(j, "passGroupRecords", r.passGroupRecords);
    record_json::Read(j, "groupRecords", r.groupRecords);
    record_json::Read(j, "getAwardRecords", r.getAwardRecords);
    record_json::Read(j, "PassGroupCounts", r.PassGroupCounts);
    v = std::move(r);
}

}  // namespace game
