#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Fades, disables or hides from the pointer a whole subtree. Groups multiply down the hierarchy unless one
// ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // Whether the groups at and above obj let its widgets be used.
    static bool AllowsInteraction(GameObject* obj);

    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
