/*
 * Runs a goose with a countdown in seconds, shown on its label. The MovableTimeSwitch event starts
 * and pauses it, and UpdateSpecialBehavior takes off a second at a time while changing the effect
 * and pulsing the label near the end. At 0 the goose is hidden and then fails the level through
 * two delayed calls. The event listener is held only between OnEnable and OnDisable.
 */
#include "game/levelplay/kinds/MovableTime.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/render/components/TextMesh.h"
#include "engine/tasks/DelayedCall.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/effect/EffectMng.h"
#include "game/level/services/LevelHooks.h"
#include "game/levelplay/kinds/KindFields.h"

namespace game {

VANDRA_REGISTER_COMPONENT(MovableTime, "MovableTime")

void MovableTime::ReadFields(const engine::FieldReader& f) {
    MovableBase::ReadFields(f);
    txtTime = KindFields::Label(gameObject(), f, "txtTime");
    effectParent = KindFields::Holder(gameObject(), f, "effectParent", "effect");
}

void MovableTime::OnEnable() {
    if (listening_) return;
    EventMng::addEventListener(EventCode::MovableTimeSwitch, EventListenerDelegate(this, &MovableTime::OnTimeSwitch));
    listening_ = true;
}

void MovableTime::OnDisable() {
    // Clearing comes before the listener test, so the effects go even when nothing is registered.
    KindFields::ClearChildren(effectParent.get());
    if (!listening_) return;
    EventMng::removeEventListener(EventCode::MovableTimeSwitch,
                                  EventListenerDelegate(this, &MovableTime::OnTimeSwitch));
    listening_ = false;
}

// Resets the whole countdown, including a label scale left over from pulsing. A null row gives a
// lifeTime of 0, with which UpdateSpecialBehavior does nothing.
void MovableTime::InitializeSpecialProperties(const ConfigMechanism::Row& mechanism) {
    if (!effectParent) effectParent = engine::GameObject::Create("effect", gameObject());
    time = 0.f;
    isFirst = true;
    isStart = false;
    isTimeScale = true;
    lifeTime = mechanism ? mechanism->typeValue : 0;
    if (engine::TextMesh* t = txtTime.get()) t->transform().setLocalScale(engine::Vec3(1.f));
    ShowTime();
}

void MovableTime::SetPaths(const std::vector<glm::vec3>& /*paths*/) {}
void MovableTime::HandleSpecialCollision() {}

// The payload says whether to run, and an event without one pauses the countdown. The first event
// lights the Fire effect whichever value it carries; later ones only switch isStart.
void MovableTime::OnTimeSwitch(const EventStruct& e) {
    isStart = e.TargetOr<bool>(false);
    if (isFirst) {
        isFirst = false;
        ShowBombEff(BombType::Fire);
    }
}

void MovableTime::UpdateSpecialBehavior() {
    if (!isStart || lifeTime <= 0) return;
    // Off the board the goose is out of the level: its fuse no longer counts.
    if (!KindFields::IsListed(this)) {
        // Clearing the flag also means that the countdown stays stopped until another switch event
        // arrives.
        isStart = false;
        return;
    }
    time += engine::Time::deltaTime();
    if (time < 1.f) return;
    --lifeTime;
    // The part above one second is dropped, so an update takes off at most one: a frame of 2.5 s
    // costs 1.
    time = 0.f;
    if (lifeTime == SmokeAt) ShowBombEff(BombType::Smoke);
    if (lifeTime <= SmokeAt) {
        // From SmokeAt down the label alternates each second: the first tick takes it from 1 to
        // PulseScale, the next one back.
        isTimeScale = !isTimeScale;
        if (engine::TextMesh* t = txtTime.get())
            t->transform().setLocalScale(engine::Vec3(isTimeScale ? 1.f : PulseScale));
    }
    ShowTime();
    // This happens once, because the test at the top turns away later updates when lifeTime is 0.
    if (lifeTime <= 0) ShowBombEff(BombType::Bomb);
}

// Shows the effect of a stage; the Bomb stage also plays the sound and schedules the hiding and
// the failure. The holder is tested after that, so a goose without one still fails the level.
void MovableTime::ShowBombEff(BombType bombType) {
    if (bombType == BombType::Bomb) {
        LevelHooks::PlaySfx("baozha", 1.f);
        engine::Ref<MovableTime> self(this);
        engine::DelayedCall(
            HideDelay,
            [self] {
                if (!self || !KindFields::IsListed(self.get())) return;
                self->gameObject()->SetActive(false);
                engine::DelayedCall(FailDelay, [self] {
                    // Checked again because the goose may be destroyed or leave the board during
                    // the second delay.
                    if (!self || !KindFields::IsListed(self.get())) return;
                    // The switch goes out before the failure and pauses the other listening
                    // countdowns too, since the event is shared.
                    EventMng::dispatchEvent(EventCode::MovableTimeSwitch, false);
                    KindFields::SendFail(self.get());
                });
            },
            true, this);
    }
    engine::GameObject* holder = effectParent.get();
    if (!holder) return;
    if (holder->transform().childCount() > 1) engine::Destroy(holder->transform().GetChild(1)->gameObject());
    EffectMng::ShowBombTypeEff(&holder->transform(), bombType);
}

void MovableTime::ShowTime() {
    if (engine::TextMesh* t = txtTime.get()) t->setText(std::to_string(lifeTime));
}

void MovableTime::DumpFields(engine::Json& out) const {
    MovableBase::DumpFields(out);
    out["lifeTime"] = lifeTime;
    out["isStart"] = isStart;
}

}  // namespace game
