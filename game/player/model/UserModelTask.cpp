/*
 * Runs the day's tasks: draws a task group once per UTC date, counts progress, marks finished
 * tasks, and pays their awards and the day's gift box. Progress is kept per task type but states
 * per task id, so two tasks of one type share a count. State 0 is unfinished, 1 ready and 2 taken;
 * ready is worked out from progress, while taken is stored. Some methods change _dayTaskData
 * without saving it and leave that to the caller, as levelWin does with its own batch.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/WallClock.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/RedDotType.h"
#include "game/foundation/common/storage/StoreJson.h"
#include "game/foundation/common/util/ConstantFun.h"
#include "game/foundation/common/util/Tools.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/award/AwardType.h"
#include "game/player/model/SatMath.h"
#include "game/player/model/UserModel.h"

namespace game {

void UserModel::resetDayTask() {
    const std::string today = Tools::UtcDateText(engine::WallClock::Get().NowSeconds());
    // The date is saved with the tasks, so further calls on the same day, even after a restart,
    // keep the group and its progress.
    if (today == _dayTaskData.date) return;
    auto& cm = ConfigManager::Ins();
    // An empty task table gives a day without tasks rather than a draw from nothing.
    const auto group = ConstantFun::RandomArray(cm.GetTaskGroups());
    _dayTaskData.init();
    _dayTaskData.date = today;
    // Without a group the new date is still saved, so no other draw is made that day.
    if (group) _dayTaskData.taskIds = cm.GetTasksByGroup(*group);
    saveDayTask();
}

void UserModel::saveDayTask() { SetUserData("dayTaskData", _dayTaskData); }

int32_t UserModel::GetDayTaskNum(DayTaskType taskTp) const {
    // Online time has no entry in taskPros; it is derived from _onlineTime, in seconds, as
    // minutes: 120 seconds give 2. A value that cannot be converted counts as 0.
    if (taskTp == DayTaskType::onLineTime)
        return StoreJson::RoundToIntegral<int32_t>(static_cast<double>(_onlineTime) / 60.0).value_or(0);
    auto it = _dayTaskData.taskPros.find(static_cast<int32_t>(taskTp));
    return it == _dayTaskData.taskPros.end() ? 0 : it->second;
}

void UserModel::AddDayTaskNum(DayTaskType taskTp, int32_t addNum, bool save) {
    // Progress only grows here; zero and negative amounts are ignored, without an event or a save.
    if (addNum <= 0) return;
    _dayTaskData.taskPros[static_cast<int32_t>(taskTp)] = SatAdd(GetDayTaskNum(taskTp), addNum);
    EventMng::dispatchEvent(EventCode::DayTaskProgressEvt, taskTp);
    // With save false the caller must store _dayTaskData itself, which lets several counts share
    // one save.
    if (save) updateSaveTaskPro();
}

int32_t UserModel::GetDayTaskState(int32_t taskId) const {
    auto it = _dayTaskData.taskStates.find(taskId);
    // A stored state wins over progress, so a taken task stays at 2 although its goal is still
    // met. Otherwise progress decides: with taskParam 3, a count of 2 gives 0 and a count of 3
    // gives 1.
    if (it != _dayTaskData.taskStates.end() && it->second > 0) return it->second;
    auto table = ConfigManager::Ins().getConfig<ConfigTask>();
    auto row = table ? table->find(std::to_string(taskId)) : nullptr;
    if (!row) return 0;
    return GetDayTaskNum(row->taskType) >= row->taskParam ? 1 : 0;
}

void UserModel::SetDayTaskState(int32_t taskId, int32_t state) { _dayTaskData.taskStates[taskId] = state; }

bool UserModel::receiveDayTask(int32_t taskId) {
    if (GetDayTaskState(taskId) != 1) return false;
    // Set before the award is granted, so a second call gets false from the check above.
    SetDayTaskState(taskId, 2);
    auto row = ConfigManager::Ins().GetTaskById(taskId);
    if (row) {
        _dayTaskData.feather = SatAdd(_dayTaskData.feather, row->emao);
        // The task's state and its award are saved together.
        UserDataBatch batch;
        batch.Set("dayTaskData", _dayTaskData);
        receiveReward({row->taskAward}, std::nullopt, std::move(batch));
    } else {
        // Without a row there is nothing to pay, but the taken state is still saved.
        saveDayTask();
    }
    EventMng::dispatchEvent(EventCode::UpdateRedDot, RedDotType::dayTask);
    return true;
}

int32_t UserModel::GetTasksFeatherNum(const std::vector<int32_t>& taskIds) {
    auto table = ConfigManager::Ins().getConfig<ConfigTask>();
    if (!table) return 0;
    int32_t sum = 0;
    // Ids without a row add nothing: tasks worth 10 and 20 plus an unknown id give 30.
    for (int32_t id : taskIds)
        if (auto row = table->find(std::to_string(id))) sum = SatAdd(sum, row->emao);
    return sum;
}

int32_t UserModel::GetDayTaskGiftState() const {
    if (_dayTaskData.giftBox > 0) return _dayTaskData.giftBox;
    // Ready once the collected feathers reach the total of today's tasks. With tasks worth 10, 20
    // and 30 that is at 60, when all three have been taken.
    return _dayTaskData.feather >= GetTasksFeatherNum(_dayTaskData.taskIds) ? 1 : 0;
}

bool UserModel::ReceiveDayTaskGift(int32_t type, int32_t param, int32_t num) {
    // Once, and only when ready: a second take would grant again.
    if (GetDayTaskGiftState() != 1) return false;
    _dayTaskData.giftBox = 2;
    AddTypeAward(type, param, num);
    UserDataBatch batch;
    // The type decides which field is saved: coin for gold, item for the others. Gold also raises
    // the career total, but only by a positive amount, so that total cannot fall here.
    if (static_cast<AwardType>(type) == AwardType::gold) {
        batch.Set("coin", _coin);
        if (num > 0) {
            _careerData.coinCount = SatAdd(_careerData.coinCount, num);
            batch.Set("careerData", _careerData);
        }
    } else {
        batch.Set("item", _item);
    }
    batch.Set("dayTaskData", _dayTaskData);
    SetUserData(batch);
    // The coin counters on screen follow the coins.
    if (static_cast<AwardType>(type) == AwardType::gold) EventMng::dispatchEvent(EventCode::UpdateGold);
    EventMng::dispatchEvent(EventCode::UpdateRedDot, RedDotType::dayTask);
    return true;
}

bool UserModel::HasDayTaskRed() const {
    if (GetDayTaskGiftState() == 1) return true;
    // Only state 1 lights the dot; unfinished and taken tasks do not.
    return std::any_of(_dayTaskData.taskIds.begin(), _dayTaskData.taskIds.end(),
                       [this](int32_t id) { return GetDayTaskState(id) == 1; });
}

int32_t UserModel::GetReportTaskVal(int32_t taskId) const {
    auto it = _dayTaskData.reportTasks.find(taskId);
    return it == _dayTaskData.reportTasks.end() ? 0 : it->second;
}

void UserModel::SetReportTaskVal(int32_t taskId, int32_t val) { _dayTaskData.reportTasks[taskId] = val; }

bool UserModel::CheckTaskReport() {
    bool marked = false;
    for (int32_t id : _dayTaskData.taskIds) {
        // reportTasks remembers which finished tasks were already marked, so each is marked once.
        // The result tells the caller whether anything new needs saving, as nothing is saved here.
        if (GetDayTaskState(id) > 0 && GetReportTaskVal(id) == 0) {
            SetReportTaskVal(id, 1);
            marked = true;
        }
    }
    return marked;
}

void UserModel::updateSaveTaskPro() {
    // Runs before the save because it changes the same data; the other way round, new marks would
    // miss this save.
    CheckTaskReport();
    saveDayTask();
    EventMng::dispatchEvent(EventCode::UpdateRedDot, RedDotType::dayTask);
}

void UserModel::CountLevelWinTasks() {
    AddDayTaskNum(DayTaskType::passLevel, 1, false);
    // 3001 here and 2001 below are the base items that InitData grants, so playing with just those
    // does not count. One win adds at most 1 per type, however many animals are in use.
    if (!_useTrailing.empty() && _useTrailing.front() != 3001)
        AddDayTaskNum(DayTaskType::trailingPassLevel, 1, false);
    if (std::any_of(_useAnimal.begin(), _useAnimal.end(), [](int32_t id) { return id != 2001; }))
        AddDayTaskNum(DayTaskType::skinPassLevel, 1, false);
}

void UserModel::LevelWinTask() {
    CountLevelWinTasks();
    updateSaveTaskPro();
}

void UserModel::OnLineTimeTask() {
    auto table = ConfigManager::Ins().getConfig<ConfigTask>();
    if (!table) return;
    for (int32_t id : _dayTaskData.taskIds) {
        auto row = table->find(std::to_string(id));
        if (!row || row->taskType != static_cast<int32_t>(DayTaskType::onLineTime)) continue;
        // This runs each time online time is added, so it saves only when a task was newly marked.
        // Once this task is marked, the first test skips the check.
        if (GetReportTaskVal(id) == 0 && CheckTaskReport()) {
            saveDayTask();
            EventMng::dispatchEvent(EventCode::UpdateRedDot, RedDotType::dayTask);
        }
        return;
    }
}

}  // namespace game
