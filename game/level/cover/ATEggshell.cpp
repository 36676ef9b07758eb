/*
 * Counts an eggshell down by one per UpdateState call, changes its crack clip as the count falls
 * and opens it at zero. Init has to run first, as it sets both counts and finds the clip player
 * and the label. At zero two paths run side by side: the remove callback fires after 0.2 seconds,
 * and the end of "Crack4" calls Remove.
 */
#include "game/level/cover/ATEggshell.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/components/TextMesh.h"
#include "engine/tasks/DelayedCall.h"
#include "game/level/services/LevelHooks.h"

namespace game {

VANDRA_REGISTER_COMPONENT(ATEggshell, "ATEggshell")

void ATEggshell::Init(int32_t val) {
    val_ = val;
    totalVal_ = val;
    FindAnim();
    txtNum_ = gameObject()->GetComponentInChildren<engine::TextMesh>(true);
    ShowVal();
    SetAnimation("Stand", false);
}

void ATEggshell::ShowVal() {
    if (auto* t = txtNum_.get()) t->setText(std::to_string(val_));
}

void ATEggshell::UpdateState() {
    // A count already at 0 stays there, so the opening steps below don't run again on later calls.
    if (val_ == 0) return;
    --val_;
    ShowVal();
    if (val_ > 0) {
        // With a total of 9 the clips change at 8, 6 and 3. With a total of 3, a count of 2 fits
        // the first two tests and their order picks "Crack1".
        if (val_ == totalVal_ - 1)
            SetAnimation("Crack1", false);
        else if (val_ == 2 * (totalVal_ / 3))
            SetAnimation("Crack2", false);
        else if (val_ == totalVal_ / 3)
            SetAnimation("Crack3", false);
        return;
    }
    if (val_ < 0) return;
    LevelHooks::PlaySfx("danke", 1.f);
    for (int i = 1; i <= 2 && i < transform().childCount(); ++i) transform().GetChild(i)->gameObject()->SetActive(false);
    SetAnimation("Crack4", false);
    // The shell may be gone before the delay ends (a short "Crack4"); its goose is shown all the same.
    if (onRemoveCallback_) {
        RemoveCallback cb = onRemoveCallback_;
        engine::DelayedCall(0.2f, [cb] { cb(true); });
    }
}

void ATEggshell::SetAnimation(const std::string& animName, bool isLoop) {
    engine::ClipAnimation* a = anim_.get();
    if (!a || animName == a->clip()) return;
    AnimationListener* listener = animListener();
    engine::Ref<ATEggshell> self(this);
    listener->PlayAnimation(
        animName, isLoop,
        [self](const std::string& name) {
            if (name == "Crack4" && self) self->Remove();
        },
        true);
}

void ATEggshell::DumpFields(engine::Json& out) const {
    out["val"] = val_;
    out["totalVal"] = totalVal_;
}

}  // namespace game
