#pragma once
#include "engine/core/Component.h"

namespace game {

// An endless wiggle of its own node after a short random wait: tilt left, right, back, then rest.
class ShakeComponent : public engine::Component {
protected:
    void Awake() override;

private:
    void StartShake();
};

}  // namespace game
