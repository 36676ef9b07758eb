#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonSlot.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {
class SkeletonAnimation;
}

namespace engine::ui {

// Draws the skeleton on the same object on a canvas: each shown slot with a box is a picture, the one its
// attachment names through attachmentPicture ("{0}" is the attachment, "{1}" the skin, as a skin picks the
// pictures its attachments wear), or a block of the slot's colour
// where no such picture loads or the slot is a block. The skeleton's track 0 moves every slot by its
// animation's motion.
//
// Template fields ("SkeletonGraphic"): "attachmentPicture": "Assets/Res/clothes/{0}.png", and those of
// every graphic.
class SkeletonGraphic : public Graphic {
  public:
    // One shown slot as it is drawn: its box in local space before the pose, and the picture it asks for.
    struct SlotDraw {
        const SkeletonSlot* slot = nullptr;
        Rect box;
        std::string picture;
    };

    SkeletonAnimation* skeleton() const;
    const std::string& attachmentPicture() const { return attachmentPicture_; }
    void setAttachmentPicture(std::string format) { attachmentPicture_ = std::move(format); }

    // The shown slots that have a box, in the skeleton's slot order (later ones on top).
    std::vector<SlotDraw> ShownSlots() const;
    // The pose of this moment: the local transform that track 0's motion applies to every slot.
    Mat4 Pose() const;

    // Draws nothing by itself; drawing asks for the slots.
    void PopulateMesh(UiMesh& mesh) const override;
    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

  private:
    std::string attachmentPicture_;
};

}  // namespace engine::ui
