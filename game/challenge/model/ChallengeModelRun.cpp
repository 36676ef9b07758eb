/*
 * Drives a challenge run from entry to its reports. EnterChallenge builds the level list and piece
 * totals, ChallengeStrat stamps the start of a level, UpdateChallengeCount counts geese as they
 * leave, and PassChallengeLevel reports a win and moves on to the next level. _ChallengeLevels
 * holds the levels still to be won, and whether it is empty also selects the counter used for
 * progress. EnterChallenge has to come first, and ChallengeStrat before a win or loss, because the
 * reported duration is measured from its stamp.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/level/data/ChallengeType.h"
#include "game/level/data/GameDataMng.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {

namespace {

constexpr int32_t kFirstTrailing = 3002;  // the trail a player who never chose one sees in the challenge

// Geese of a hard level, or pieces other than fruit of a fruit level; 0 when its layout is missing.
int32_t PiecesOf(int32_t cType, int32_t level) {
    auto& cfg = ConfigManager::Ins();
    if (cType == static_cast<int32_t>(ChallengeType::Sheep)) {
        auto row = cfg.GetSheepLevelConfigById(level);
        auto layout = row ? cfg.GetSheepLevelMapById(row->invokeId) : nullptr;
        if (!layout) return 0;
        return static_cast<int32_t>(
            std::count_if(layout->objs.begin(), layout->objs.end(), [](const auto& o) { return o.objType != 1; }));
    }
    auto row = cfg.GetHardLevelById(level);
    auto layout = row ? cfg.GetHardLevelMapById(row->invokeId) : nullptr;
    return layout ? static_cast<int32_t>(layout->movables.size()) : 0;
}

const char* TypeText(int32_t cType) {
    return cType == static_cast<int32_t>(ChallengeType::Hard) ? "高难度关卡" : "小羊关卡";
}

// Whole percent of part in whole, by real division, kept within 0..100; 0 for an empty whole.
int32_t Percent(int64_t part, int64_t whole) {
    if (whole <= 0) return 0;
    const int64_t p = part * 100 / whole;
    return static_cast<int32_t>(std::clamp<int64_t>(p, 0, 100));
}

}  // namespace

// Rebuilds the run state from scratch, so calling it again discards progress. The play mode is
// switched to Challenge even when the group turns out empty and the result is false.
bool ChallengeModel::EnterChallenge() {
    GameDataMng::Ins().setPlayMode(PlayMode::Challenge);
    const int32_t group = TodayGroup();
    const int32_t cType = TodayType();
    _countList = {0, 0};
    _totalList.clear();

    auto& cfg = ConfigManager::Ins();
    const bool sheep = cType == static_cast<int32_t>(ChallengeType::Sheep);
    // An unknown group is treated like one without levels.
    std::vector<int32_t> levels = (sheep ? cfg.GetSheepLevelByGroup(group) : cfg.GetHardLevelByGroup(group))
                                      .value_or(std::vector<int32_t>{});
    // Play order is ascending level id. The totals are collected after sorting, so _totalList
    // lines up index by index with _curGroupLevels.
    std::sort(levels.begin(), levels.end());
    for (int32_t level : levels) _totalList.push_back(PiecesOf(cType, level));

    // _ChallengeLevels shrinks as levels are won, while _curGroupLevels keeps the whole group.
    _ChallengeLevels = levels;
    _ChallengeLevelIndex = 1;
    _curGroupLevels = levels;
    _CurChallengeLevel = levels.empty() ? 1 : levels.front();
    // A stored 0 means the same as no stored value; any other value turns the default trail off.
    _challengeFirstTrailing =
        DataManager::Instance().GetData<int32_t>(LocalKey::ChallengeFirstSkin, 0) == 0 ? kFirstTrailing : 0;

    engine::Log::Info(engine::FormatText("========== 当日关卡组 ： {0}", {std::to_string(group)}));
    if (levels.size() >= 2) {
        engine::Log::Info(engine::FormatText("========== 当日关卡ID列表： {0}, {1}",
                                             {std::to_string(levels[0]), std::to_string(levels[1])}));
    } else if (levels.size() == 1) {
        engine::Log::Warning(engine::FormatText("========== 当日关卡ID列表： {0}（关卡组只有一个关卡）",
                                                {std::to_string(levels[0])}));
    } else {
        engine::Log::Error(engine::FormatText("========== 当日关卡组 {0} 没有关卡", {std::to_string(group)}));
    }
    return !levels.empty();
}

void ChallengeModel::ResetChallenge() {
    if (!EnterChallenge()) {
        // Nothing to play: take the loading window away instead of loading a level that is not there.
        if (UIManager* ui = UIManager::Instance()) ui->HideLoading();
        return;
    }
    // The scene is chosen after EnterChallenge because that call sets the play mode on which the
    // choice depends.
    const std::string scene = GameDataMng::Ins().IsChallengeSheep() ? "EatSheepGame" : "Game";
    ResourceManager::LoadScene(scene);
}

void ChallengeModel::ChallengeStrat() {
    _challengeStartTime = static_cast<float>(engine::Time::time());
    UserModel& user = UserModel::Ins();
    // The entry is added before the count is read below, so the report includes the entry being
    // started.
    user.AddEnterLevelCount(_CurChallengeLevel, 1);
    engine::Json p = engine::Json::object();
    p["challengetype"] = TypeText(TodayType());
    p["group"] = TodayGroup();
    p["id"] = _CurChallengeLevel;
    p["topic"] = TodayTheme();
    p["winnum"] = user.GetPassGroupCount(TodayType(), TodayGroup());
    p["count"] = user.GetEnterLevelCount(_CurChallengeLevel);
    p["stage"] = StageText();
    ReportManager::Ins().ReportEvent("challenge_start", p);
}

// The win is reported before _CurChallengeLevel changes, since the report reads the id from it.
// After the last level the list is empty and _CurChallengeLevel keeps the id of the level just
// won.
void ChallengeModel::PassChallengeLevel() {
    if (_ChallengeLevelIndex < INT32_MAX) _ChallengeLevelIndex += 1;
    ChallengeWin();
    auto it = std::find(_ChallengeLevels.begin(), _ChallengeLevels.end(), _CurChallengeLevel);
    if (it != _ChallengeLevels.end()) _ChallengeLevels.erase(it);
    if (!_ChallengeLevels.empty()) _CurChallengeLevel = _ChallengeLevels.front();
}

void ChallengeModel::ChallengeWin() {
    engine::Json p = engine::Json::object();
    p["challengetype"] = TypeText(TodayType());
    p["duration"] = Duration();
    p["group"] = TodayGroup();
    p["id"] = _CurChallengeLevel;
    p["topic"] = TodayTheme();
    p["count"] = UserModel::Ins().GetEnterLevelCount(_CurChallengeLevel);
    p["stage"] = StageText();
    ReportManager::Ins().ReportEvent("challenge_win", p);
}

// Only reports the loss; the level list, the current level and the counters stay as they were.
void ChallengeModel::ChallengeLose(const std::string& type) {
    engine::Json p = engine::Json::object();
    p["challengetype"] = TypeText(TodayType());
    p["type"] = type;
    p["group"] = TodayGroup();
    p["id"] = _CurChallengeLevel;
    p["schedule"] = GetCurLevelProgress();
    p["duration"] = Duration();
    p["stage"] = StageText();
    ReportManager::Ins().ReportEvent("challenge_lose", p);
}

// Slot 0 counts while _ChallengeLevels still holds a level, slot 1 once it is empty. The counter
// stops at INT32_MAX instead of overflowing.
void ChallengeModel::UpdateChallengeCount() {
    int32_t& counter = _countList[_ChallengeLevels.empty() ? 1 : 0];
    if (counter < INT32_MAX) counter += 1;
}

int32_t ChallengeModel::GetChallengeLevelProgress() const {
    int64_t total = 0;
    for (int32_t n : _totalList) total += n;
    const int64_t moved = _ChallengeLevels.empty() ? int64_t{_countList[0]} + _countList[1] : _countList[0];
    // An empty group has nothing left to clear.
    if (total <= 0) return 0;
    // The share moved out is rounded down, so the share left is rounded up: 10 of 30 gives 33 done
    // and 67 left. The clamp keeps the result at 0 if more geese were counted than the layouts
    // hold.
    const double done = std::floor(static_cast<double>(moved) / static_cast<double>(total) * 100.0);
    return static_cast<int32_t>(std::clamp(100.0 - done, 0.0, 100.0));
}

int32_t ChallengeModel::GetCurLevelProgress() const {
    const size_t i = _ChallengeLevels.empty() ? 1 : 0;
    // Slot 1 has no total in a group of one level; the total is then 0 and so is the percentage.
    const int64_t total = i < _totalList.size() ? _totalList[i] : 0;
    return Percent(_countList[i], total);
}

std::string ChallengeModel::StageText() const {
    return engine::FormatText("第{0}小关", {std::to_string(ChallengeLevelIndex())});
}

// Drops the fraction of the time elapsed since ChallengeStrat last stamped the start.
float ChallengeModel::Duration() const {
    return std::floor(static_cast<float>(engine::Time::time()) - _challengeStartTime);
}

}  // namespace game
