#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/home/skin/SkinRow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One skin or trail of the skins screen: picture, name, the lock text while not owned, and the chosen
// look. A tap chooses or unchooses it.
class SkinItem : public engine::Component {
  public:
    engine::Ref<engine::GameObject> objAnimal;
    engine::Ref<engine::GameObject> objTrailing;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Text> txtLock;
    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::GameObject> objSelect;
    engine::Ref<engine::GameObject> objLock;
    // Run after a choice, with the item's object.
    std::function<void(engine::GameObject*)> callback;
    bool isAnimal = true;
    SkinRow row;
    int32_t itemID = 0;
    bool isUnlock = false;

    void Init(std::function<void(engine::GameObject*)> cb) { callback = std::move(cb); }
    void SetData(const SkinRow& r);
    // The chosen look from the player record.
    void RefreshChoose();
    bool IsChosen() const;
    // The item's button: "暂未获得" while not owned; the last chosen skin and the trail in use stay.
    void ClickUse();

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
};

}  // namespace game
