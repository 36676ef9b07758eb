#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/config/ConfigBg.h"
#include "game/home/carousel/LoopScrollViewData.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One background of the carousel: its picture, a lock while the player's level has not passed the
// background's, and a selection frame on the unlocked centre item. Moves glide in half a second; an item
// that comes to rest unlocked in the centre becomes the player's level background.
class LoopScrollViewItem : public engine::Component {
  public:
    static constexpr float kCentreScale = 1.1f;

    engine::Ref<engine::ui::Image> imgLevel;
    engine::Ref<engine::GameObject> objSelect;
    engine::Ref<engine::GameObject> objLock;
    engine::Ref<engine::ui::Text> txtLock;
    int index = 0;
    int _dIdx = 0;
    engine::Vec3 cacheAnchorPosition3d{0.f};
    engine::Vec3 cacheScale{1.f};
    engine::Vec3 targetAnchorPostion3D{0.f};
    int targetSiblingIndex = 0;
    bool isMoving = false;
    float timer = 0.f;
    int bgID = 0;
    ConfigBg::Row configBg;

    int Index() const { return index; }
    int DIdx() const { return _dIdx; }
    // The centre place of the row: (items under the parent - 1) / 2.
    int CentreSlot() const;

    // A sprite of none shows no picture.
    void Init(const std::optional<std::string>& sprite, int idx, ConfigBg::Row row);
    void UpdateLock();
    void UpdateActive();
    void Move(const LoopScrollViewData& data, bool last);
    // One frame of a move.
    void Step(float deltaTime);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Update() override;
};

}  // namespace game
