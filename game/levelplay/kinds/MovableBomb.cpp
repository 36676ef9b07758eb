/*
 * Counts collisions down and turns the count into a stage, which picks the effect shown under
 * effectParent. Both a direct HandleSpecialCollision and a strike through BeHit take the same
 * path. Reaching the last stage starts a chain of two delayed calls that hides the goose and then
 * reports the failure.
 */
#include "game/levelplay/kinds/MovableBomb.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/render/components/TextMesh.h"
#include "engine/tasks/DelayedCall.h"
#include "game/foundation/effect/EffectMng.h"
#include "game/level/services/LevelHooks.h"
#include "game/levelplay/kinds/KindFields.h"

namespace game {

VANDRA_REGISTER_COMPONENT(MovableBomb, "MovableBomb")

void MovableBomb::ReadFields(const engine::FieldReader& f) {
    MovableBase::ReadFields(f);
    effectParent = KindFields::Holder(gameObject(), f, "effectParent", "effect");
    txtCount = KindFields::Label(gameObject(), f, "txtCount");
}

// A null mechanism row gives a count of 0, which HandleSpecialCollision treats as spent, so such a
// goose never burns down.
void MovableBomb::InitializeSpecialProperties(const ConfigMechanism::Row& mechanism) {
    if (!effectParent) effectParent = engine::GameObject::Create("effect", gameObject());
    bombCount = mechanism ? mechanism->typeValue : 0;
    bombTotal = bombCount;
    bombType = BombType::None;
    ShowCount();
    engine::Log::Info("Bomb initialized with count: " + std::to_string(bombCount));
}

void MovableBomb::SetPaths(const std::vector<glm::vec3>& /*paths*/) {}
void MovableBomb::UpdateSpecialBehavior() {}

void MovableBomb::HandleSpecialCollision() {
    // A spent bomb ignores further collisions, so the count stays at 0 and the blast is not
    // scheduled a second time.
    if (bombCount <= 0) return;
    --bombCount;
    ShowCount();
    engine::Log::Info("爆炸计数: " + std::to_string(bombCount));
    // Smoke is the stage for everything between first and last. With bombTotal 3 the counts 2, 1
    // and 0 give Fire, Smoke and Bomb.
    BombType stage = BombType::Smoke;
    if (bombCount == bombTotal - 1) {
        stage = BombType::Fire;
    } else if (bombCount <= 0) {
        stage = BombType::Bomb;
        Blast();
    }
    // An unchanged stage keeps its running effect: with bombTotal 5 the counts 3, 2 and 1 are all
    // Smoke, and only the first of them shows it.
    if (stage == bombType) return;
    bombType = stage;
    engine::GameObject* holder = effectParent.get();
    if (!holder) return;
    if (holder->transform().childCount() > 0) engine::Destroy(holder->transform().GetChild(0)->gameObject());
    EffectMng::ShowBombTypeEff(&holder->transform(), stage);
}

// The delayed calls hold a Ref and test it, because the goose may be gone when they run. The list
// is checked again before the failure, as the goose can also leave the board between the two
// delays.
void MovableBomb::Blast() {
    LevelHooks::PlaySfx("baozha", 1.f);
    engine::Ref<MovableBomb> self(this);
    engine::DelayedCall(
        HideDelay,
        [self] {
            // A goose that left the board in the meantime is out of the level.
            if (!self || !KindFields::IsListed(self.get())) return;
            self->gameObject()->SetActive(false);
            engine::DelayedCall(FailDelay, [self] {
                if (self && KindFields::IsListed(self.get())) KindFields::SendFail(self.get());
            });
        },
        true, this);
}

void MovableBomb::BeHit(MovableBase* movable) {
    MovableBase::BeHit(movable);
    HandleSpecialCollision();
}

void MovableBomb::OnDisable() { KindFields::ClearChildren(effectParent.get()); }

void MovableBomb::ShowCount() {
    if (engine::TextMesh* t = txtCount.get()) t->setText(std::to_string(bombCount));
}

void MovableBomb::DumpFields(engine::Json& out) const {
    MovableBase::DumpFields(out);
    out["bombCount"] = bombCount;
    out["bombType"] = static_cast<int32_t>(bombType);
}

}  // namespace game
