/*
 * Runs a goose's countdown in whole seconds. InitData arms it, OnTimeStart lets it run once per
 * life, and UpdateSpecialBehavior lowers it and moves from fire through smoke to the blast. They
 * share _IsStart and _LifeTime: time passes only while the first is true and the second is above
 * 0.
 */
#include "game/fruit/board/EatAnimalTime.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/render/components/TextMesh.h"
#include "game/foundation/effect/EffectMng.h"

namespace game {

VANDRA_REGISTER_COMPONENT(EatAnimalTime, "EatAnimalTime")

namespace {

constexpr int32_t kSmokeAt = 50;

}  // namespace

void EatAnimalTime::ReadFields(const engine::FieldReader& f) {
    EatAnimalBase::ReadFields(f);
    if (f.Has("txtTime")) {
        engine::GameObject* o = f.Object("txtTime");
        txtTime = o ? o->GetComponent<engine::TextMesh>() : nullptr;
    }
    if (f.Has("effectParent")) effectParent = f.Object("effectParent");
}

void EatAnimalTime::InitData(const EatSheepObjData& data) {
    EatAnimalBase::InitData(data);
    isFirst = true;
    _IsStart = false;
    isTimeScale = true;
    _DeltaTime = 0.f;
    _LifeTime = data.time;
    // A pooled goose may come back with the label at 1.2 from its last pulse.
    if (engine::TextMesh* t = txtTime.get()) t->gameObject()->transform().setLocalScale(engine::Vec3(1.f));
    SetTimeTxt();
}

void EatAnimalTime::OnTimeStart() {
    // Each tap on a goose calls this; isFirst stays false after the count ends, so only InitData
    // arms it again.
    if (!isFirst) return;
    isFirst = false;
    _IsStart = true;
    ShowBombEff(BombType::Fire);
}

void EatAnimalTime::UpdateSpecialBehavior() {
    // The count runs on the board only: not on the track, nor while the Remove prop carries it off.
    if (!_IsStart || !IsGround() || _LifeTime <= 0) return;
    _DeltaTime += engine::Time::deltaTime();
    if (_DeltaTime < 1.f) return;
    // The remainder is dropped: a frame that brings the sum to 1.3 still takes off one second.
    _DeltaTime = 0.f;
    --_LifeTime;
    if (_LifeTime == kSmokeAt) ShowBombEff(BombType::Smoke);
    if (_LifeTime <= kSmokeAt) {
        // The scale flips once a second: coming from 51, 50 shows at 1.2 and 49 at 1.
        isTimeScale = !isTimeScale;
        if (engine::TextMesh* t = txtTime.get())
            t->gameObject()->transform().setLocalScale(engine::Vec3(isTimeScale ? 1.f : 1.2f));
    }
    SetTimeTxt();
    if (_LifeTime == 0) {
        _IsStart = false;
        ShowBombEff(BombType::Bomb);
    }
}

void EatAnimalTime::SetTimeTxt() {
    if (engine::TextMesh* t = txtTime.get()) t->setText(std::to_string(_LifeTime));
}

void EatAnimalTime::ShowBombEff(BombType stage) {
    if (stage == BombType::Bomb) Blast(MovableType::Time);
    engine::GameObject* anchor = effectParent.get();
    if (!anchor) return;
    // Child 0 stays; only the child at index 1 makes way for the next stage.
    if (anchor->transform().childCount() > 1)
        engine::DestroyImmediate(anchor->transform().GetChild(1)->gameObject());
    EffectMng::ShowBombTypeEff(&anchor->transform(), stage);
}

void EatAnimalTime::OnDisable() { DestroyEffects(effectParent.get()); }

void EatAnimalTime::DumpFields(engine::Json& out) const {
    EatAnimalBase::DumpFields(out);
    out["lifeTime"] = _LifeTime;
    out["isStart"] = _IsStart;
}

}  // namespace game
