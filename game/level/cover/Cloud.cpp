/*
 * Shows a countdown on a cloud and takes the cloud away when the count hits zero. UpdateCount
 * drives it: it writes the label and, at 0, starts a removal that runs on two timers. The delayed
 * calls hold a Ref and test it first, because the cloud may be destroyed before they fire.
 */
#include "game/level/cover/Cloud.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/render/components/TextMesh.h"
#include "engine/tasks/DelayedCall.h"
#include "game/level/services/LevelHooks.h"

namespace game {

VANDRA_REGISTER_COMPONENT(Cloud, "Cloud")

namespace {

engine::GameObject* LabelHolder(const engine::Ref<engine::TextMesh>& label) {
    engine::TextMesh* t = label.get();
    // Switching the label's parent hides the number together with its display; a missing label
    // gives null, which callers test.
    return t ? t->gameObject()->parentObject() : nullptr;
}

}  // namespace

void Cloud::ReadFields(const engine::FieldReader& f) {
    if (auto* obj = f.Object("txtCount")) txtCount = obj->GetComponent<engine::TextMesh>();
}

void Cloud::Awake() {
    if (auto* holder = LabelHolder(txtCount)) holder->SetActive(false);
    // The number shows once the cloud has floated in.
    engine::DelayedCall(
        1.f,
        [self = engine::Ref<Cloud>(this)] {
            if (!self) return;
            if (auto* holder = LabelHolder(self->txtCount)) holder->SetActive(true);
            if (auto* anim = self->GetComponent<engine::ClipAnimation>(); anim && anim->HasClip("yundonghua")) {
                anim->setWrapMode(engine::WrapMode::Loop);
                anim->Play("yundonghua");
            }
        },
        true, this);
}

void Cloud::UpdateCount(int32_t count) {
    count_ = count;
    if (auto* t = txtCount.get()) t->setText(std::to_string(count));
    // The flag keeps a repeated 0 from starting the effect and timers again. A count below 0 only
    // changes the text.
    if (count == 0 && !removing_) StartRemove();
}

void Cloud::StartRemove() {
    removing_ = true;
    if (engine::Transform* fx = transform().Find("CloudRemove")) {
        fx->gameObject()->SetActive(true);
        for (engine::Transform* child : fx->children()) LevelHooks::PlayParticles(child->gameObject());
    }
    engine::DelayedCall(
        1.8f,
        [self = engine::Ref<Cloud>(this)] {
            if (self) engine::Destroy(self->gameObject());
        },
        false, this);
    // Of the two timers this one fires first: at 1 second everything but the effect is hidden, and
    // the effect plays on alone until the object is destroyed at 1.8 seconds.
    engine::DelayedCall(
        1.f,
        [self = engine::Ref<Cloud>(this)] {
            if (!self) return;
            for (engine::Transform* child : self->transform().children())
                if (child->gameObject()->name() != "CloudRemove") child->gameObject()->SetActive(false);
        },
        true, this);
}

void Cloud::DumpFields(engine::Json& out) const { out["count"] = count_; }

}  // namespace game
