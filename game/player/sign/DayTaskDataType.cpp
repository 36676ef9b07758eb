/*
 * Resets the daily-task record and converts it to and from JSON; both directions must use the same
 * key names, or saved progress is lost on loading.
 */
#include "game/player/sign/DayTaskDataType.h"

#include "game/player/model/RecordJson.h"

namespace game {

// The date is emptied as well, so the new day has to be set after this call, not before.
void DayTaskDataType::init() { *this = DayTaskDataType{}; }

void to_json(engine::Json& j, const DayTaskDataType& v) {
    j = engine::Json::object();
    record_json::Write(j, "taskIds", v.taskIds);
    record_json::Write(j, "feather", v.feather);
    record_json::Write(j, "date", v.date);
    record_json::Write(j, "giftBox", v.giftBox);
    record_json::Write(j, "taskStates", v.taskStates);
    record_json::Write(j, "taskPros", v.taskPros);
    record_json::Write(j, "reportTasks", v.reportTasks);
}

void from_json(const engine::Json& j, DayTaskDataType& v) {
    record_json::RequireObject(j, "DayTaskDataType");
    // Filled apart and moved into v last, so v keeps its old value if a step throws.
    DayTaskDataType r;
    record_json::Read(j, "taskIds", r.taskIds);
    record_json::Read(j, "feather", r.feather);
    record_json::Read(j, "date", r.date);
    record_json::Read(j, "giftBox", r.giftBox);
    record_json::Read(j, "taskStates", r.taskStates);
    record_json::Read(j, "taskPros", r.taskPros);
    record_json::Read(j, "reportTasks", r.reportTasks);
    v = std::move(r);
}

}  // namespace game
