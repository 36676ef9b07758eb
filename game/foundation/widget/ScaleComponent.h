#pragma once
#include "engine/core/Component.h"

namespace game {

// An endless gentle pulse of its own node: to 1.1 and back to 1, half a second each way.
class ScaleComponent : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace game
