#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

namespace game {

// One slot of the dress-up screen: the piece worn in its part (or a placeholder when nothing is), the
// chosen look and a red dot.
class ClothPartPos : public engine::Component {
  public:
    engine::Ref<engine::GameObject> flagImage;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::GameObject> selectImg;
    engine::Ref<engine::GameObject> redImg;
    int32_t posType = 4;
    int32_t partId = 0;

    virtual void setPartId(int32_t pid);
    void setRed(bool on);
    void setChoose(bool on);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    // Shows the picture of id, or the placeholder.
    void ShowPicture(bool has, int32_t id);
};

// The suit slot: shows the suit the outfit completes.
class ClothSuitPos : public ClothPartPos {
  public:
    void setPartId(int32_t pid) override;
};

}  // namespace game
