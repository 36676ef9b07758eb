#pragma once
#include "engine/core/Ref.h"
#include "game/foundation/effect/BombType.h"
#include "game/fruit/board/EatAnimalBase.h"

namespace engine {
class TextMesh;
}

namespace game {

// The bomb goose: counts its bumps, given and taken; fire at the first, smoke after, and with a count of N
// of 2 or more it blows up at the N-th and the level is lost.
class EatAnimalBomb : public EatAnimalBase {
  public:
    engine::Ref<engine::GameObject> effectParent;
    // The bumps left, over its head (template field "txtCount"; none leaves the count unshown).
    engine::Ref<engine::TextMesh> txtCount;
    int32_t bombCount = 0;
    int32_t bombTotal = 0;
    BombType bombType = BombType::None;

    void InitData(const EatSheepObjData& data) override;
    void UpdateSpecialBehavior() override {}
    void HandleSpecialCollision() override;
    void BeHit(EatAnimalBase* animal) override;
    int32_t BombCount() const { return bombCount; }

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

  protected:
    void OnDisable() override;
};

}  // namespace game
