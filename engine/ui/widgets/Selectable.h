#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class Graphic;

// A widget the player can use: interactable on its own and as far as the canvas groups above it allow.
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Interactable, active and enabled, and allowed by every canvas group above.
    bool IsInteractable() const;
    // The graphic that shows the widget (its own by default).
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);

    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

protected:
    void Awake() override;

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Ref<GameObject> targetGraphicObject_;  // from a template, found on waking
};

}  // namespace engine::ui
