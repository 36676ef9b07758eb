/*
 * Runs the bookkeeping of a level from StartGame to GameWin. Geese are listed by AddMovable, and
 * each RemoveMovable call steps the clouds, the prop counter or combo and, once the list is empty,
 * the win. GameUpdate advances the idle hint and the combo timer between those calls. Changes are
 * announced through EventMng and LevelHooks, while UserModel receives the lasting results and
 * reads level state back through PlayerHooks.
 */
#include "game/level/data/GameDataMng.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tasks/DelayedCall.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/level/cover/ATBase.h"
#include "game/level/data/ChallengeType.h"
#include "game/level/grid/GridData.h"
#include "game/level/movable/MovableBase.h"
#include "game/level/movable/MovableRules.h"
#include "game/level/services/LevelHooks.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/UserModel.h"
#include "game/shared/scene/FPSMonitor.h"

namespace game {

std::unique_ptr<GameDataMng> GameDataMng::_instance;

namespace {

constexpr int32_t kAnimalOutTask = 3;  // the day task of geese moved out
constexpr int32_t kGuideCell = 405;

// The player record reads the level state through its hooks.
void InstallPlayerHooks() {
    // The hooks go through Ins() on each call instead of keeping a pointer, so they stay usable
    // after ResetInstance drops the object.
    PlayerHooks::isChallengeMode = [] { return GameDataMng::Ins().IsChallengeMode(); };
    PlayerHooks::isFruitChallenge = [] { return GameDataMng::Ins().IsSheepType(); };
    PlayerHooks::setPause = [](bool v) { GameDataMng::Ins().setIsPause(v); };
    PlayerHooks::progress = [] { return GameDataMng::Ins().progress(); };
    PlayerHooks::gameTime = [] { return GameDataMng::Ins().gameTime(); };
    PlayerHooks::playReportCount = [](const std::string& k) { return GameDataMng::Ins().getPlayReport(k); };
}

}  // namespace

GameDataMng& GameDataMng::Ins() {
    if (!_instance) {
        // A function-local static runs its initializer once, so creating the instance again after
        // a reset doesn't add a second handler.
        static const bool resetInstalled = [] {
            engine::Engine::AddResetHandler([] { ResetInstance(); });
            return true;
        }();
        (void)resetInstalled;
        _instance.reset(new GameDataMng());
        InstallPlayerHooks();
    }
    return *_instance;
}

void GameDataMng::ResetInstance() { _instance.reset(); }

// ---- level life ----

void GameDataMng::StartGame(ConfigLevelMap::Row lvData, bool hasTip) {
    movableList.clear();
    // Without public data the time limits and prop totals fall back to 0.
    auto pub = ConfigManager::Ins().publicData();
    opsTipTimeMax = pub ? static_cast<float>(pub->noOps) : 0.f;
    comboTimeMax = pub ? static_cast<float>(pub->comboTime) : 0.f;
    removePropTotal = pub ? pub->moveNum : 0;
    turnPropTotal = pub ? pub->turnNum : 0;
    opsTipTime = 0.f;
    opsTipMovable = nullptr;
    comboTime = 0.f;
    comboCount = 0;
    removePropCount = 0;
    turnOurProbCount = 0;
    curPropType = PropType::None;
    setIsPause(false);
    _movableCount = 0;
    _moveOutCount = 0;
    _gameState = 0;
    // Coins, start time and the start counter change in normal mode only; a challenge level leaves
    // them as they were. The "count" report survives restarts until a win clears it, so a third
    // start before a win reports 3.
    if (IsNormalMode()) {
        coin = 0;
        _startTime = static_cast<float>(engine::Time::time());
        addPlayReport("count", 1);
        LevelHooks::ReportEvent("level_start", {{"count", getPlayReport("count")}});
    }
    levelData = std::move(lvData);
    hasOperateTip = hasTip;
    cloudList.clear();
    if (levelData) cloudList = levelData->clouds;  // copies: the layout's records are never changed
}

void GameDataMng::AddMovable(MovableBase* goose) {
    if (!goose) return;
    movableList.emplace_back(goose);
    ++_movableCount;
}

void GameDataMng::RemoveMovable(MovableBase* goose) {
    // Entries whose goose has been destroyed are dropped in the same pass, so they can't keep the
    // list from becoming empty.
    movableList.erase(std::remove_if(movableList.begin(), movableList.end(),
                                     [goose](const engine::Ref<MovableBase>& r) { return !r || r.get() == goose; }),
                      movableList.end());
    // The idle wait starts over and the remembered goose is forgotten, as the board has changed.
    opsTipTime = 0.f;
    opsTipMovable = nullptr;
    CloudCountDown();
    if (curPropType == PropType::Remove) {
        // Counts geese taken by the remove prop and wraps at the total: with 3 it runs 1, 2, 0.
        // These removals don't feed the combo.
        const int32_t sum = removePropCount + 1;
        removePropCount = sum == removePropTotal ? 0 : sum;
    } else if (curPropType == PropType::None) {
        comboTime = 0.f;
        ++comboCount;
        CheckDeadTip();
        EventMng::dispatchEvent(EventCode::PlayCombo);
    }
    if (movableList.empty()) GameWin();
    if (goose && goose->Type() == MovableType::Normal) ++_moveOutCount;
    if (IsChallengeMode()) LevelHooks::UpdateChallengeCount();
}

void GameDataMng::CloudCountDown() {
    // Walks backwards so that erasing an entry doesn't shift the ones still to be visited. A cloud
    // at 1 is reported with 0 and then dropped, so it gets no further updates.
    for (size_t i = cloudList.size(); i-- > 0;) {
        CloudData& c = cloudList[i];
        c.count -= 1;
        LevelHooks::UpdateCloudCount(c.index, c.count);
        if (c.count <= 0) cloudList.erase(cloudList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void GameDataMng::GameWin() {
    // A level already won or failed can't be won again.
    if (_gameState > 0) return;
    LevelHooks::PlaySfx("winNew", 1.f);
    if (FPSMonitor* monitor = FPSMonitor::Ins()) monitor->SetEnableMonitor(false);
    if (IsNormalMode()) {
        LevelWinCount();
        UserModel::Ins().levelWin(coin);
        // Cleared after levelWin, so the playReportCount hook still returns this level's numbers
        // during that call.
        clearPlayReport();
    } else if (IsChallengeMode()) {
        LevelHooks::PassChallengeLevel();
        // With challenge levels left, the method returns with the state still 0 and no pause,
        // since play goes on in the next level.
        if (LevelHooks::ChallengeLevelsLeft()) {
            if (IsSheepType())
                LevelHooks::LoadScene("EatSheepGame");
            else
                EventMng::dispatchEvent(EventCode::ChallengeNextLv);
            return;
        }
        UserModel::Ins().ChallengeLevelWin();
    }
    _gameState = 1;
    setIsPause(true);
    // The dialog is chosen now and captured by value, so a mode change during the half second
    // doesn't affect it.
    const std::string view = IsChallengeMode() ? "ChallengeSucDialog" : "WinRankDialog";
    engine::DelayedCall(0.5f, [view] { LevelHooks::OpenView(view, 2, true); });
}

void GameDataMng::LevelWinCount() {
    UserModel::Ins().AddCareerData(coin, _moveOutCount);
    UserModel::Ins().AddDayTaskNum(kAnimalOutTask, _moveOutCount, true);
    _moveOutCount = 0;
}

void GameDataMng::LevelInterrupt() {
    if (_moveOutCount > 0) {
        UserModel::Ins().AddDayTaskNum(kAnimalOutTask, _moveOutCount, true);
        UserModel::Ins().AddCareerData(0, _moveOutCount);
    }
    // Zeroing the count, as LevelWinCount also does, keeps the same geese from being credited
    // twice.
    _moveOutCount = 0;
}

void GameDataMng::EnterAnimFinish() {
    for (MovableBase* g : MovableList()) g->InitAddition();
}

void GameDataMng::GameUpdate() {
    OpsTipUpdate();
    ComboUpdate();
}

void GameDataMng::OpsTipUpdate() {
    // Any press restarts the idle wait.
    if (engine::Input::GetMouseButtonDown(0)) {
        opsTipTime = 0.f;
        return;
    }
    opsTipTime += engine::Time::deltaTime();
    if (opsTipTime < opsTipTimeMax) return;
    opsTipTime = 0.f;
    // The hint picks its goose in order: the last one hinted if it can still operate, the guide
    // goose on player level 1, then the first listed goose that can operate. Staying with the last
    // one keeps the hint from jumping between geese.
    if (MovableBase* last = opsTipMovable.get(); last && last->CanOperation()) {
        last->PlayOpsTip();
        return;
    }
    if (UserModel::Ins().level() == 1) {
        if (engine::GameObject* guide = GetGuideMovable()) {
            if (auto* g = guide->GetComponent<MovableBase>()) g->PlayOpsTip();
            return;
        }
    }
    for (MovableBase* g : MovableList()) {
        if (g->CanOperation()) {
            opsTipMovable = g;
            g->PlayOpsTip();
            return;
        }
    }
}

void GameDataMng::ComboUpdate() {
    // Time only runs while a combo is open; each goose that leaves without a prop sets it back to
    // 0. On expiry the event goes out after the count is cleared, so listeners read 0.
    if (comboCount <= 0) return;
    comboTime += engine::Time::deltaTime();
    if (comboTime >= comboTimeMax) {
        comboCount = 0;
        comboTime = 0.f;
        EventMng::dispatchEvent(EventCode::PlayCombo);
    }
}

void GameDataMng::UpdateAdditionState() {
    bool hasSwitch = false;
    for (MovableBase* g : MovableList()) {
        g->UpdateAdditionState();
        if (ATBase* cover = g->Addition(); cover && cover->tp() == AdditionType::Switch) hasSwitch = true;
    }
    // Played after the loop, so several switches flipping together give one sound.
    if (hasSwitch) LevelHooks::PlaySfx("yezi", 1.f);
}

bool GameDataMng::isDead() const {
    int seen = 0;
    for (const auto& ref : movableList) {
        MovableBase* g = ref.get();
        if (!g || g->IsFinish()) continue;
        // One goose without an obstacle settles the answer, as the board can still move on.
        if (!g->HasObstacles(1.6f)) return false;
        ++seen;
    }
    // A single blocked goose doesn't count as stuck; at least two unfinished geese must stand, all
    // of them blocked.
    return seen >= 2;
}

void GameDataMng::CheckDeadTip() {
    if (!hasOperateTip || movableList.empty()) return;
    const bool dead = isDead();
    if (dead) UserModel::Ins().setDeadType(3);
    // Sent with false as well, so a tip shown earlier can be withdrawn once a way opens.
    EventMng::dispatchEvent(EventCode::DeadTip, dead);
}

// ---- look-ups ----

MovableBase* GameDataMng::OpsTipMovable() const { return opsTipMovable.get(); }

// Returns a fresh list of raw pointers without destroyed geese, so callers can loop over it while
// movableList itself changes. The pointers are meant for immediate use, not for keeping.
std::vector<MovableBase*> GameDataMng::MovableList() const {
    std::vector<MovableBase*> out;
    out.reserve(movableList.size());
    for (const auto& r : movableList)
        if (MovableBase* g = r.get()) out.push_back(g);
    return out;
}

MovableBase* GameDataMng::GetMovableByNode(const engine::GameObject* node) const {
    if (!node) return nullptr;
    for (const auto& r : movableList)
        if (MovableBase* g = r.get(); g && g->gameObject() == node) return g;
    return nullptr;
}

void GameDataMng::ClickMovable() {
    for (MovableBase* g : MovableList()) g->RemoveOpsTip();
}

engine::GameObject* GameDataMng::GetGuideMovable() const {
    for (const auto& r : movableList) {
        MovableBase* g = r.get();
        if (!g) continue;
        const auto cell = g->CurrentCell();
        if (GridData::Ins().GetIndex(cell.row, cell.col) == kGuideCell) return g->gameObject();
    }
    return nullptr;
}

MovableBase* GameDataMng::GetMovableByType(MovableType type) const {
    for (const auto& r : movableList)
        if (MovableBase* g = r.get(); g && g->Type() == type) return g;
    return nullptr;
}

// The result points into the records held by levelData, so it shouldn't be kept past the next
// StartGame.
const MovableData* GameDataMng::GetMovelePlaceInfo(const std::string& index) const {
    if (!levelData) return nullptr;
    for (const auto& m : levelData->movables)
        if (m.index == index) return &m;
    return nullptr;
}

std::vector<MovableBase*> GameDataMng::GetMoveFaceMovables(MovableBase* goose) const {
    std::vector<MovableBase*> out;
    if (!goose) return out;
    const MoveableFaceType face = goose->Facing();
    const GridData::RowCol at = goose->CurrentCell();
    struct Entry {
        MovableBase* g;
        GridData::RowCol rc;
    };
    std::vector<Entry> line;
    for (MovableBase* g : MovableList()) {
        if (g == goose || g->Facing() != face) continue;
        const GridData::RowCol rc = g->CurrentCell();
        // "Behind" depends on the facing: rows grow towards up and columns towards right. For a
        // goose facing up at row 5, geese in its column at rows 2 and 4 are taken and one at row 7
        // is ahead and left out; the sort then gives 4, 2.
        switch (face) {
            case MoveableFaceType::up:
                if (rc.col == at.col && rc.row < at.row) line.push_back({g, rc});
                break;
            case MoveableFaceType::down:
                if (rc.col == at.col && rc.row > at.row) line.push_back({g, rc});
                break;
            case MoveableFaceType::left:
                if (rc.row == at.row && rc.col > at.col) line.push_back({g, rc});
                break;
            case MoveableFaceType::right:
                if (rc.row == at.row && rc.col < at.col) line.push_back({g, rc});
                break;
        }
    }
    // Nearest first; stable, so geese sharing a cell keep their listing order.
    std::stable_sort(line.begin(), line.end(), [face](const Entry& a, const Entry& b) {
        switch (face) {
            case MoveableFaceType::up: return a.rc.row > b.rc.row;
            case MoveableFaceType::down: return a.rc.row < b.rc.row;
            case MoveableFaceType::left: return a.rc.col < b.rc.col;
            case MoveableFaceType::right: return a.rc.col > b.rc.col;
        }
        return false;
    });
    for (const Entry& e : line) out.push_back(e.g);
    return out;
}

// ---- counters, modes, properties ----

void GameDataMng::addPlayReport(const std::string& key, int32_t value) {
    // Added in 64 bits and clamped, so a counter at INT32_MAX stays there instead of overflowing.
    const int64_t sum = static_cast<int64_t>(getPlayReport(key)) + value;
    playReports[key] = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t GameDataMng::getPlayReport(const std::string& key) const {
    // Uses find because operator[] would insert an entry for a key that is only being read.
    auto it = playReports.find(key);
    return it == playReports.end() ? 0 : it->second;
}

bool GameDataMng::IsSheepType() const {
    const DailyChallengeDayVo* day = UserModel::Ins().challengeDayData();
    // Without challenge data for the day the answer is false.
    return day && day->cType == static_cast<int32_t>(ChallengeType::Sheep);
}

void GameDataMng::setCurPropType(PropType tp) {
    curPropType = tp;
    // Clearing the selection ends here and costs nothing. Any other value charges one item on each
    // call, even if that prop was already selected; Remove charges item 3.
    if (tp == PropType::None) return;
    EventMng::dispatchEvent(EventCode::SelectUseProp);
    UserModel::Ins().costItem(static_cast<int32_t>(tp), 1);
    EventMng::dispatchEvent(EventCode::DeadTip, false);
}

// With a total of 3, a value of 2 is kept and 3 starts again at 0.
void GameDataMng::setTurnOurProbCount(int32_t v) { turnOurProbCount = v < turnPropTotal ? v : 0; }

void GameDataMng::setIsPause(bool v) {
    // Stored before the event goes out, so listeners that ask IsPause() get the new value.
    isPause = v;
    EventMng::dispatchEvent(EventCode::PauseGame, v);
}

void GameDataMng::setGameState(int32_t v) {
    _gameState = v;
    // Only a failure in challenge mode reaches the player record; GameWin writes _gameState
    // directly and doesn't pass through here.
    if (v == 2 && IsChallengeMode()) UserModel::Ins().BreakChallengeWin();
}

float GameDataMng::gameTime() const {
    // A start time of 0 stands for no normal level started yet. Time spent paused is not
    // subtracted here.
    if (_startTime == 0.f) return 0.f;
    return static_cast<float>(engine::Time::time()) - _startTime;
}

int32_t GameDataMng::progress() const {
    if (_movableCount == 0) return 0;
    // floor((1 - live / placed) * 100) in whole numbers, so 70 % never reads as 69.
    const int64_t placed = _movableCount;
    const int64_t gone = (placed - static_cast<int64_t>(MovableList().size())) * 100;
    // Integer division cuts towards zero, so the last term takes off 1 when the signs differ and a
    // remainder is left, which makes it a floor. With 3 placed and 1 live, 200 / 3 gives 66.
    const int64_t q = gone / placed - ((gone % placed != 0) && ((gone < 0) != (placed < 0)) ? 1 : 0);
    return static_cast<int32_t>(q);
}

}  // namespace game
