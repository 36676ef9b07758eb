// EatGamepLogic: the props.
#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tasks/DelayedCall.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/fruit/logic/EatGamepLogic.h"
#include "game/fruit/board/EatAnimalBase.h"
#include "game/fruit/board/EatFruitObj.h"
#include "game/fruit/props/EatFreshShuffleSystem.h"
#include "game/fruit/scene/EatGameRoot.h"
#include "game/fruit/ui/EatGameUI.h"
#include "game/level/services/LevelHooks.h"

namespace game {

namespace {

// Extra time the carry-off waits for a saucer that never came (its template did not load).
constexpr float kSaucerGrace = 1.f;

void ShowMask(const engine::Ref<EatGameRoot>& root, bool show) {
    if (EatGameRoot* r = root.get())
        if (engine::GameObject* mask = r->maskPlane.get()) mask->SetActive(show);
}

}  // namespace

// Fresh needs no target, so it runs at once and has already ended when this returns. Remove and
// Eliminate are only armed here and wait for ExcuteProp to bring the tapped piece.
void EatGamepLogic::UseProp(EatPropType type) {
    if (LevelOver()) return;
    _curPropType = type;
    if (EatGameUI* ui = gameUI.get()) ui->UpdatePropUI();
    if (type == EatPropType::Remove) {
        auto pub = ConfigManager::Ins().publicData();
        // Refilled on every arming and at least 1, so a missing config or a configured 0 still
        // lets one goose be taken.
        fruitMoveNum = std::max(1, pub ? pub->fruitMoveNum : 1);
    } else if (type == EatPropType::Fresh) {
        ExcuteProp(nullptr);
        return;
    } else if (type != EatPropType::Eliminate) {
        return;
    }
    ShowMask(gameRoot, true);
    if (EatGameUI* ui = gameUI.get()) ui->ShowMovableTip(true, type);
}

// A tapped piece of the wrong kind makes the cast null: nothing is applied and the prop ends.
// Remove stays armed until its count is used up: with fruitMoveNum 2, the first goose leaves 1 and
// returns early, the second leaves 0 and falls through to EndProp.
void EatGamepLogic::ExcuteProp(EatObjectBase* ClickObj) {
    if (_curPropType == EatPropType::None || LevelOver()) return;
    switch (_curPropType) {
        case EatPropType::Eliminate:
            if (auto* fruit = dynamic_cast<EatFruitObj*>(ClickObj)) ApplyEliminate(fruit);
            break;
        case EatPropType::Fresh:
            ApplyFresh();
            break;
        case EatPropType::Remove:
            if (auto* goose = dynamic_cast<EatAnimalBase*>(ClickObj)) {
                ApplyRemove(goose);
                if (fruitMoveNum > 0) {
                    if (EatGameUI* ui = gameUI.get()) ui->ShowMovableTip(true, EatPropType::Remove);
                    return;
                }
            }
            break;
        default:
            break;
    }
    EndProp();
}

void EatGamepLogic::EndProp() {
    _curPropType = EatPropType::None;
    ShowMask(gameRoot, false);
    if (EatGameUI* ui = gameUI.get()) ui->ShowMovableTip(false, EatPropType::None);
    // Checked last, once the prop is cleared and the mask is hidden, because the prop has just
    // changed which pieces are on the board.
    CheckStuckDead();
}

// Expects a list of its own, not the fruits member, since EatRemoveFruit takes entries out of the
// rule engine while this loop walks.
void EatGamepLogic::ClearFruits(const std::vector<EatFruitObj*>& list) {
    for (EatFruitObj* fruit : list) {
        EatRemoveFruit(fruit, false);
        EffRecycleFruit(fruit);
    }
}

// Collects first and clears afterwards. Only grounded fruit of the tapped colour goes, so the
// tapped one is itself spared when it is not grounded.
void EatGamepLogic::ApplyEliminate(EatFruitObj* fruit) {
    std::vector<EatFruitObj*> same;
    for (EatFruitObj* f : Fruits())
        if (f->ObjColor() == fruit->ObjColor() && f->IsGround()) same.push_back(f);
    ClearFruits(same);
    if (!same.empty()) LevelHooks::PlaySfx("eatFruit", 1.f);
}

void EatGamepLogic::ApplyFresh() {
    EatFreshShuffleSystem shuffle;
    const auto [turn, clear] = shuffle.GetShuffleData(Animals(), Fruits());
    // The clear list was already worked out for the geese as turned, so turning them comes first
    // and happens even when there is no fruit to clear.
    for (EatAnimalBase* goose : turn) goose->TurnOut(true);
    if (clear.empty()) return;
    LevelHooks::PlaySfx("eatFruit", 1.f);
    ClearFruits(clear);
}

// The matching fruit leaves the rules at once, while its visible recycling and the goose's removal
// wait for carry. The count drops before returning because ExcuteProp reads it next.
void EatGamepLogic::ApplyRemove(EatAnimalBase* animal) {
    animal->setSheepPalce(SheepPlaceState::Remove);
    std::vector<engine::Ref<EatFruitObj>> taken;
    for (EatFruitObj* f : GetMoveFaceFruits(animal)) {
        if (f->ObjColor() != animal->ObjColor()) continue;
        EatRemoveFruit(f, false);
        taken.emplace_back(f);
    }
    // Carried off once: by the saucer, or after its time when the saucer never comes.
    auto done = std::make_shared<bool>(false);
    // Both callers hold copies of this lambda, so the done flag is shared through a pointer. Refs
    // cover pieces destroyed during the wait, and the generation tells whether the goose object
    // has since been put to another use.
    auto carry = [this, done, goose = engine::Ref<EatAnimalBase>(animal), generation = animal->Generation(),
                  taken] {
        if (*done) return;
        *done = true;
        bool any = false;
        for (const auto& f : taken)
            if (EatFruitObj* fruit = f.get()) {
                EffRecycleFruit(fruit);
                any = true;
            }
        if (any) LevelHooks::PlaySfx("eatFruit", 1.f);
        EatAnimalBase* g = goose.get();
        if (!g || g->Generation() != generation) return;  // gone another way meanwhile
        RemoveAnimal(g);
        LeaveRace(g);
    };
    LevelHooks::ShowUFOEff(animal->gameObject(), carry);
    // Fallback after 1.5 + 1 = 2.5 seconds; whichever call comes second finds done set and
    // returns.
    engine::DelayedCall(kSaucerTime + kSaucerGrace, carry, true, animal->gameObject());
    --fruitMoveNum;
}

}  // namespace game
