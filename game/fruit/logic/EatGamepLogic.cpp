/*
 * Keeps the state of a fruit level: the geese on the board, those on the track, the fruit left,
 * and whether the level is won. Init clears it, then pieces are added and taps arrive through
 * ClickHitObj. A goose passes from animals through EnterRance to raceAnimals and leaves by
 * LeaveRace, which calls CheckWin. Taking a goose off the board also reruns the stuck test. The
 * constructor hooks the singleton into EatModeSeam, so Instance() must have run once before the
 * seam can reach this code.
 */
#include "game/fruit/logic/EatGamepLogic.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/effect/EffectMng.h"
#include "game/fruit/logic/EatModeHelper.h"
#include "game/fruit/board/EatAnimalBase.h"
#include "game/fruit/board/EatAnimalTime.h"
#include "game/fruit/board/EatFruitObj.h"
#include "game/fruit/scene/EatGameRoot.h"
#include "game/fruit/ui/EatGameUI.h"
#include "game/level/cover/ATBase.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/eat/EatModeSeam.h"
#include "game/level/services/LevelHooks.h"
#include "game/player/model/UserModel.h"

namespace game {

namespace {

// A false return tells the caller that the piece was not listed, which keeps a second removal from
// counting twice.
template <class T>
bool EraseRef(std::vector<engine::Ref<T>>& list, const T* item) {
    auto it =
        std::find_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.get() == item; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Skips references whose object is gone and returns a copy, so a loop over it is not upset by
// changes to the list itself.
template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& list) {
    std::vector<T*> out;
    for (const auto& r : list)
        if (T* p = r.get()) out.push_back(p);
    return out;
}

}  // namespace

EatGamepLogic& EatGamepLogic::Instance() {
    static EatGamepLogic instance;
    return instance;
}

EatGamepLogic::EatGamepLogic() {
    EatModeSeam& seam = EatModeSeam::Instance();
    seam.clickHandler = [](engine::GameObject* target) { Instance().ClickHitObj(target); };
    seam.stuckTest = [] { return Instance().isStuckDead(); };
    seam.reviveHandler = [] { Instance().MoveableRevive(); };
    seam.levelHandler = [] { return Instance().eatLevel; };
}

std::vector<EatAnimalBase*> EatGamepLogic::Animals() const { return Live(animals); }
std::vector<EatFruitObj*> EatGamepLogic::Fruits() const { return Live(fruits); }

// isWin is tested too, since CheckWin passes the guide level without setting the game state
// itself.
bool EatGamepLogic::LevelOver() const { return isWin || GameDataMng::Ins().GameState() > 0; }

// ---- level ----

void EatGamepLogic::Init() {
    fruits.clear();
    animals.clear();
    raceAnimals.clear();
    _curPropType = EatPropType::None;
    fruitMoveNum = 0;
    GameDataMng& level = GameDataMng::Ins();
    level.setIsPause(false);
    level.setGameState(0);
    isWin = false;
    opsTipTime = 0.f;
    auto pub = ConfigManager::Ins().publicData();
    // Without public data the limit is 0, which turns the hint off.
    opsTipTimeMax = pub ? static_cast<float>(pub->noOps) : 0.f;
    opsTipMovable.reset();
    // A guide value of 0 means the guide level has not been passed; CheckWin sets it to 1.
    if (UserModel::Ins().eatGuideLevel() != 0) {
        eatLevel = ChallengeModel::Ins().CurChallengeLevel();
        ChallengeModel::Ins().ChallengeStrat();
    } else {
        eatLevel = kGuideLevel;
    }
}

void EatGamepLogic::ClickHitObj(engine::GameObject* target) {
    if (!target || LevelOver()) return;
    EatObjectBase* piece = target->GetComponent<EatObjectBase>();
    if (!piece) return;
    piece->HandleClick();
    // A tap on a fruit ends here: it neither starts the countdowns nor clears the hint.
    if (!dynamic_cast<EatAnimalBase*>(piece)) return;
    for (EatAnimalBase* goose : Animals())
        if (auto* timed = dynamic_cast<EatAnimalTime*>(goose)) timed->OnTimeStart();
    RemoveOpsTip();
}

void EatGamepLogic::AddAnimal(EatAnimalBase* animal) {
    if (animal) animals.emplace_back(animal);
}

void EatGamepLogic::AddFruit(EatFruitObj* fruit) {
    if (fruit) fruits.emplace_back(fruit);
}

EatAnimalBase* EatGamepLogic::GetAnimalByIndex(int32_t index) const {
    for (EatAnimalBase* goose : Animals())
        if (goose->ObjIndex() == index) return goose;
    return nullptr;
}

// ---- bookkeeping ----

bool EatGamepLogic::RemoveAnimal(EatAnimalBase* animal) {
    if (!animal || !EraseRef(animals, animal)) return false;
    ChallengeModel::Ins().UpdateChallengeCount();
    animal->setSheepPalce(SheepPlaceState::Remove);
    CheckStuckDead();
    return true;
}

void EatGamepLogic::EnterRance(EatAnimalBase* animal) {
    if (!animal) return;
    RemoveAnimal(animal);
    raceAnimals.emplace_back(animal);
    // Set after RemoveAnimal, which leaves the state at Remove.
    animal->setSheepPalce(SheepPlaceState::Race);
}

void EatGamepLogic::LeaveRace(EatAnimalBase* animal) {
    if (!animal) return;
    EraseRef(raceAnimals, animal);
    animal->Recycle();
    // CheckWin does not count racing geese: with the board empty, the first goose to leave the
    // track wins the level.
    CheckWin();
}

bool EatGamepLogic::EatRemoveFruit(EatFruitObj* fruit, bool isRecycle) {
    if (!fruit || !EraseRef(fruits, fruit)) return false;
    fruit->setSheepPalce(SheepPlaceState::Remove);
    if (isRecycle) fruit->Recycle();
    return true;
}

// Does not touch the fruits list; EatRemoveFruit with isRecycle false takes the fruit off it
// without pooling it.
void EatGamepLogic::EffRecycleFruit(EatFruitObj* fruit) {
    if (!fruit) return;
    engine::Transform* parent = fruit->transform().parent();
    if (parent) EffectMng::ShuiGuoXiaoChuEff(parent, fruit->transform().localPosition(), nullptr);
    // The fruit goes at once; the burst plays where it stood (a burst that does not load leaves no fruit).
    fruit->Recycle();
}

void EatGamepLogic::UpdateAdditionState() {
    bool leaf = false;
    for (EatAnimalBase* goose : Animals()) {
        goose->UpdateAdditionState();
        if (ATBase* cover = goose->Addition(); cover && cover->tp() == AdditionType::Switch) leaf = true;
    }
    if (leaf) LevelHooks::PlaySfx("yezi", 1.f);
}

// ---- win, loss, revive ----

void EatGamepLogic::CheckWin() {
    GameDataMng& level = GameDataMng::Ins();
    engine::Log::Info(engine::FormatText("CheckWin============{0}", {std::to_string(level.GameState())}));
    // A lost level (state 2) cannot be won until MoveableRevive puts the state back to 0.
    if (level.GameState() > 0 || isWin || !Animals().empty()) return;
    isWin = true;
    UserModel& user = UserModel::Ins();
    if (eatLevel != kGuideLevel || user.eatGuideLevel() != 0) {
        level.GameWin();
        return;
    }
    // Reached only when the guide level is passed for the first time; the next Init then picks the
    // challenge level.
    user.setEatGuideLevel(1);
    LevelHooks::PlaySfx("winNew", 1.f);
    NextLevel();
}

void EatGamepLogic::NextLevel() { LevelHooks::LoadScene("EatSheepGame"); }

void EatGamepLogic::ShowMovableToFail(EatAnimalBase* animal, MovableType type) {
    GameDataMng& level = GameDataMng::Ins();
    level.setIsPause(true);
    if (animal) {
        // Off the list before it is pooled. RemoveAnimal does not check for a win, so blowing up
        // the last goose does not win here.
        RemoveAnimal(animal);
        animal->Recycle();
    }
    // A level already decided keeps its result and opens no fail dialog, though the goose is gone
    // and the pause is set.
    if (level.GameState() > 0) return;
    level.setGameState(2);
    LevelHooks::OpenView("MovableFailDialog", 2, false, std::any(type));
    ChallengeModel::Ins().ChallengeLose(type == MovableType::Time ? "倒计时鹅" : "爆炸鹅");
}

void EatGamepLogic::MoveableRevive() {
    GameDataMng::Ins().setIsPause(false);
    // Must come before CheckWin, which returns while the state is above 0.
    GameDataMng::Ins().setGameState(0);
    // The goose that blew up may have been the last one on the board.
    CheckWin();
}

// ---- stuck test and hint ----

bool EatGamepLogic::isStuckDead() const {
    bool any = false;
    for (EatAnimalBase* goose : Animals()) {
        if (!goose->IsGround()) continue;
        any = true;
        // One goose with a free way is enough. A board with no grounded goose gives false, so it
        // does not count as stuck.
        if (!goose->HasObstacles(1.f)) return false;
    }
    return any;
}

void EatGamepLogic::CheckStuckDead() {
    const bool stuck = isStuckDead();
    // Called with false as well, so the UI also learns when the board is no longer stuck.
    if (EatGameUI* ui = gameUI.get()) ui->ShowStuckDeadUI(stuck);
    engine::Log::Info(std::string("CheckStuckDead == ") + (stuck ? "True" : "False"));
}

void EatGamepLogic::CheckMovableTip() {
    if (engine::Input::GetMouseButtonDown(0)) {
        opsTipTime = 0.f;
        return;
    }
    // No idle time configured: no hint (it would start again every frame).
    if (opsTipTimeMax <= 0.f) return;
    opsTipTime += engine::Time::deltaTime();
    if (opsTipTime < opsTipTimeMax) return;
    // The timer restarts whether or not a goose is found: with a limit of 5, an idle player is
    // hinted about every 5 seconds.
    opsTipTime = 0.f;
    const std::vector<EatAnimalBase*> live = Animals();
    auto listed = [&live](EatAnimalBase* g) { return std::find(live.begin(), live.end(), g) != live.end(); };
    EatAnimalBase* pick = nullptr;
    // The goose hinted last is preferred, but it must still be listed: a pooled goose can keep its
    // reference alive.
    if (EatAnimalBase* last = opsTipMovable.get(); last && listed(last) && last->CanOperation()) pick = last;
    // The guide's goose is taken without asking CanOperation.
    if (!pick && eatLevel == kGuideLevel) pick = GetAnimalByIndex(kGuideIndex);
    if (!pick) {
        for (EatAnimalBase* goose : live)
            if (goose->CanOperation()) {
                pick = goose;
                break;
            }
    }
    if (!pick) return;
    opsTipMovable = pick;
    pick->PlayOpsTip();
}

void EatGamepLogic::RemoveOpsTip() {
    if (EatAnimalBase* goose = opsTipMovable.get()) goose->RemoveOpsTip();
    opsTipMovable.reset();
    if (EatGameUI* ui = gameUI.get()) ui->OnOpsMovableTip(nullptr);
}

// ---- faced fruit ----

std::vector<EatFruitObj*> EatGamepLogic::GetMoveFaceFruits(EatAnimalBase* animal) const {
    std::vector<EatFruitObj*> out;
    if (!animal) return out;
    const std::vector<EatFruitObj*> all = Fruits();
    if (all.empty()) return out;
    // If two fruits share a cell, emplace keeps the first one listed.
    std::map<int32_t, EatFruitObj*> byCell;
    for (EatFruitObj* f : all)
        if (!f->IsRemove()) byCell.emplace(f->ObjIndex(), f);
    const auto [x0, y0] = eatGrid.GetXy(eatGrid.CellPositionToIndex(animal->transform().localPosition()));
    const auto [dx, dy] = EatModeHelper::GetFaceVector(animal->faceType);
    // A zero step would keep the walk below in one cell forever.
    if (dx == 0 && dy == 0) return out;
    // From (2, 3) facing right it visits (3, 3), (4, 3) and so on to the grid's edge, so the
    // result runs nearest first; colour is not checked.
    for (int32_t x = x0 + dx, y = y0 + dy; eatGrid.IsValidCell(x, y); x += dx, y += dy)
        if (auto it = byCell.find(eatGrid.GetIndex(x, y)); it != byCell.end()) out.push_back(it->second);
    return out;
}

}  // namespace game
