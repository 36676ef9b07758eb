/*
 * Counts a goose's bumps down to a blast. InitData loads the count from the layout entry, BeHit
 * passes a bump taken on to HandleSpecialCollision, and that one method lowers the count, picks
 * the stage and swaps the effect under the anchor. OnDisable clears the anchor, so the next life
 * begins without an old effect.
 */
#include "game/fruit/board/EatAnimalBomb.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/render/components/TextMesh.h"
#include "game/foundation/effect/EffectMng.h"

namespace game {

VANDRA_REGISTER_COMPONENT(EatAnimalBomb, "EatAnimalBomb")

void EatAnimalBomb::ReadFields(const engine::FieldReader& f) {
    EatAnimalBase::ReadFields(f);
    if (f.Has("effectParent")) effectParent = f.Object("effectParent");
    if (f.Has("txtCount")) {
        engine::GameObject* o = f.Object("txtCount");
        txtCount = o ? o->GetComponent<engine::TextMesh>() : nullptr;
    }
}

void EatAnimalBomb::InitData(const EatSheepObjData& data) {
    EatAnimalBase::InitData(data);
    bombCount = data.time;
    bombTotal = data.time;
    bombType = BombType::None;
    if (engine::TextMesh* t = txtCount.get()) t->setText(std::to_string(bombCount));
}

void EatAnimalBomb::BeHit(EatAnimalBase* animal) {
    EatAnimalBase::BeHit(animal);
    HandleSpecialCollision();
}

void EatAnimalBomb::HandleSpecialCollision() {
    if (bombCount <= 0) return;
    --bombCount;
    if (engine::TextMesh* t = txtCount.get()) t->setText(std::to_string(bombCount));
    engine::Log::Info(engine::FormatText("爆炸计数: {0}", {std::to_string(bombCount)}));
    // With a total of 3 the bumps leave 2, 1 and 0, giving fire, smoke and the blast.
    BombType stage = BombType::Bomb;
    if (bombTotal == bombCount + 1)
        stage = BombType::Fire;
    else if (bombCount > 0)
        stage = BombType::Smoke;
    else
        Blast(MovableType::Bomb);
    // A further smoke bump changes only the label; the running effect is not restarted.
    if (stage == bombType) return;
    bombType = stage;
    engine::GameObject* anchor = effectParent.get();
    if (!anchor) return;
    // The old stage goes before the new one is asked for.
    if (anchor->transform().childCount() > 0)
        engine::DestroyImmediate(anchor->transform().GetChild(0)->gameObject());
    EffectMng::ShowBombTypeEff(&anchor->transform(), stage);
}

void EatAnimalBomb::OnDisable() { DestroyEffects(effectParent.get()); }

void EatAnimalBomb::DumpFields(engine::Json& out) const {
    EatAnimalBase::DumpFields(out);
    out["bombCount"] = bombCount;
}

}  // namespace game
