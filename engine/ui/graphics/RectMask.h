#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Clips its object's children to the object's rect, without needing a graphic of its own.
class RectMask : public Component {
protected:
    void Awake() override;
};

}  // namespace engine::ui
