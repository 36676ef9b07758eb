/*
 * Carries out the selected prop, reading its type from GameDataMng and the tapped goose from the
 * event. Shuffle finishes in one call; the other two first arrive without a goose, which opens the
 * waiting state, and then once per tapped goose. EndUse closes that state, and UseProp carries
 * false when waiting begins and true when it ends.
 */
#include "game/levelplay/props/PropUseHandler.h"

#include "engine/physics/Collider.h"
#include "engine/tasks/DelayedCall.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/movable/MovableBase.h"
#include "game/levelplay/props/OuterShuffleSystem.h"

namespace game {

namespace {

// The callback captures nothing and looks GameDataMng up when it fires, so it does not depend on
// the goose or the plane still existing.
void CheckLater(float seconds) {
    engine::DelayedCall(seconds, [] { GameDataMng::Ins().CheckDeadTip(); });
}

}  // namespace

void PropUseHandler::EndUse(engine::GameObject* objPlane, float checkDelay) {
    // Cleared before the events go out, so a listener that asks for the current prop already sees
    // None.
    GameDataMng::Ins().setCurPropType(PropType::None);
    if (objPlane) objPlane->SetActive(false);
    EventMng::dispatchEvent(EventCode::UseProp, true);
    EventMng::dispatchEvent(EventCode::MovableTip, false);
    CheckLater(checkDelay);
}

void PropUseHandler::OnSelectUseProp(const EventStruct& e, engine::GameObject* objPlane) {
    GameDataMng& data = GameDataMng::Ins();
    const PropType p = data.CurPropType();
    MovableBase* g = e.TargetOr<MovableBase*>(nullptr);
    switch (p) {
        case PropType::None: return;
        case PropType::Shuffle: {
            data.setCurPropType(PropType::None);
            auto pub = ConfigManager::Ins().publicData();
            // Without the public config the count is 0, ExecuteShuffle returns an empty list, and
            // only the delayed stuck test follows.
            const int32_t count = pub ? pub->refreshNum : 0;
            // The range is evaluated once, so the whole choice is complete before the first goose
            // turns.
            for (MovableBase* goose : OuterShuffleSystem().ExecuteShuffle(data.MovableList(), count))
                goose->TurnOut(true);
            CheckLater(ShuffleCheckDelay);
            return;
        }
        case PropType::TurnOut:
        case PropType::Remove: break;
    }
    if (!g) {
        EventMng::dispatchEvent(EventCode::UseProp, false);
        EventMng::dispatchEvent(EventCode::MovableTip, true);
        if (objPlane) objPlane->SetActive(true);
        return;
    }
    if (p == PropType::TurnOut) {
        g->TurnOut(false);
        data.setTurnOurProbCount(data.TurnOurProbCount() + 1);
        EventMng::dispatchEvent(EventCode::MovableTip, true);
        if (data.TurnOurProbCount() > 0) return;
        EndUse(objPlane, TurnCheckDelay);
        return;
    }
    // The flying saucer takes the goose only later: until then no probe (the stuck test, a running goose,
    // another tap) may meet it.
    if (auto* col = g->GetComponent<engine::Collider>()) col->setEnabled(false);
    data.RemoveMovable(g);
    EventMng::dispatchEvent(EventCode::MovableTip, true);
    // While removals are left the prop stays selected and objPlane stays up, so the next tapped
    // goose comes through here again.
    if (data.RemovePropCount() > 0) return;
    EndUse(objPlane, RemoveCheckDelay);
}

}  // namespace game
