#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/config/ConfigClothes.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One piece of the collection: its picture, name and state (not owned: greyed with a look button; owned
// with its eggs waiting: the egg to tap; collected).
class PartCollectItem : public engine::Component {
  public:
    engine::Ref<engine::GameObject> grayBg;
    engine::Ref<engine::GameObject> lookBtn;
    engine::Ref<engine::GameObject> eggCon;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> nameLab;
    ConfigClothes::Row config;
    std::function<void(PartCollectItem*)> callback;
    float shakeDuration = 0.5f;
    float shakeStrength = 15.f;
    int shakeVibrato = 10;
    float shakeRandomness = 90.f;

    void SetData(const ConfigClothes::Row& row);
    // The state look of the piece from the player record.
    void RefreshState();
    void OnClickReceive();
    void onLookBtn();
    // Fades the egg container out, then hides it and puts its opacity back.
    void PlayFadeOutAnimation(float duration, std::function<void()> done);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
};

}  // namespace game
