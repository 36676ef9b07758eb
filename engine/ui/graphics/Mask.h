#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Clips its object's children to the object's rect (drawing and pointer alike). The object's own graphic
// shows unless showMaskGraphic is off.
class Mask : public Component {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

    void ReadFields(const FieldReader& f) override;

protected:
    void Awake() override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
