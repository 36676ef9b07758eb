/*
 * Flips a two-state cover on each UpdateState call and plays the matching change clip, whose end
 * handler then starts the looping rest clip.
 */
#include "game/level/cover/ATSwitch.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/ComponentRegistry.h"

namespace game {

VANDRA_REGISTER_COMPONENT(ATSwitch, "ATSwitch")

void ATSwitch::Init(int32_t val) {
    val_ = val;
    FindAnim();
    // A switch that starts closed plays "Change1" and reaches "Stand2" through the end handler; an
    // open one loops "Stand1" at once.
    if (val_ == 1)
        SetAnimation("Change1", false);
    else
        SetAnimation("Stand1", true);
}

void ATSwitch::UpdateState() {
    // 0 becomes 1 and any other value becomes 0.
    val_ = val_ == 0 ? 1 : 0;
    SetAnimation(val_ == 1 ? "Change1" : "Change2", false);
}

void ATSwitch::SetAnimation(const std::string& animName, bool isLoop) {
    if (!anim_.get()) return;
    AnimationListener* listener = animListener();
    engine::Ref<ATSwitch> self(this);
    // A closed switch rests in "Stand2", an open one in "Stand1".
    listener->PlayAnimation(
        animName, isLoop,
        [self](const std::string& name) {
            if (self) self->SetAnimation(name == "Change1" ? "Stand2" : "Stand1", true);
        },
        true);
}

void ATSwitch::DumpFields(engine::Json& out) const { out["val"] = val_; }

}  // namespace game
