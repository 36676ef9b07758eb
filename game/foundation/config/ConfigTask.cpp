/*
 * Fills one daily task from JSON; taskType is stored as a plain integer, with no check here that
 * it names a known DayTaskType.
 */
#include "game/foundation/config/ConfigTask.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigTask::readJson(const engine::Json& object) {
    JsonField::Read(object, "id", id);
    JsonField::Read(object, "groupId", groupId);
    JsonField::Read(object, "taskType", taskType);
    JsonField::Read(object, "taskParam", taskParam);
    JsonField::Read(object, "emao", emao);
    JsonField::Read(object, "taskAward", taskAward);
}

}  // namespace game
