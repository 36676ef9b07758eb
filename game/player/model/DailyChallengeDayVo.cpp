/*
 * Converts one challenge day to and from JSON. Both functions must list the same member names,
 * since a name found in only one of them would be lost on a save and reload.
 */
#include "game/player/model/DailyChallengeDayVo.h"

#include "game/player/model/RecordJson.h"

namespace game {

void to_json(engine::Json& j, const DailyChallengeDayVo& v) {
    // Replaces whatever j held, so no earlier members survive beside the ones written here.
    j = engine::Json::object();
    record_json::Write(j, "freeNum", v.freeNum);
    record_json::Write(j, "shareNum", v.shareNum);
    record_json::Write(j, "challengeNum", v.challengeNum);
    record_json::Write(j, "successIdx", v.successIdx);
    record_json::Write(j, "extraNum", v.extraNum);
    record_json::Write(j, "cType", v.cType);
    record_json::Write(j, "levelGroup", v.levelGroup);
    record_json::Write(j, "themeID", v.themeID);
    record_json::Write(j, "awardID", v.awardID);
    record_json::Write(j, "passRate", v.passRate);
    record_json::Write(j, "enterLevelCounts", v.enterLevelCounts);
}

void from_json(const engine::Json& j, DailyChallengeDayVo& v) {
    record_json::RequireObject(j, "DailyChallengeDayVo");
    // Reading {"freeNum": 2} gives freeNum 2, zero in the other numbers and an empty
    // enterLevelCounts.
    DailyChallengeDayVo r;
    record_json::Read(j, "freeNum", r.freeNum);
    record_json::Read(j, "shareNum", r.shareNum);
    record_json::Read(j, "challengeNum", r.challengeNum);
    record_json::Read(j, "successIdx", r.successIdx);
    record_json::Read(j, "extraNum", r.extraNum);
    record_json::Read(j, "cType", r.cType);
    record_json::Read(j, "levelGroup", r.levelGroup);
    record_json::Read(j, "themeID", r.themeID);
    record_json::Read(j, "awardID", r.awardID);
    record_json::Read(j, "passRate", r.passRate);
    record_json::Read(j, "enterLevelCounts", r.enterLevelCounts);
    // Reached only when no Read has thrown, so v is replaced whole or not at all.
    v = std::move(r);
}

}  // namespace game
