#pragma once
#include "engine/core/Ref.h"
#include "game/foundation/effect/BombType.h"
#include "game/fruit/board/EatAnimalBase.h"

namespace engine {
class TextMesh;
}

namespace game {

// The countdown goose: from the first goose tap of the level it counts its seconds down (fire, smoke from
// 50, the label pulsing); at 0 it blows up and the level is lost. It pauses with the level, stops on the
// track and stops when the Remove prop takes it.
class EatAnimalTime : public EatAnimalBase {
  public:
    engine::Ref<engine::TextMesh> txtTime;
    engine::Ref<engine::GameObject> effectParent;
    int32_t _LifeTime = 0;
    bool isTimeScale = true;
    bool isFirst = true;
    float _DeltaTime = 0.f;

    void InitData(const EatSheepObjData& data) override;
    void UpdateSpecialBehavior() override;
    void HandleSpecialCollision() override {}
    void SetTimeTxt();
    void ShowBombEff(BombType stage);
    // Starts the count, once.
    void OnTimeStart();
    bool IsStart() const { return _IsStart; }

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

  protected:
    void OnDisable() override;

  private:
    bool _IsStart = false;
};

}  // namespace game
