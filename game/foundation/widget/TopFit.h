#pragma once
#include "engine/core/Component.h"

namespace game {

// Shifts its rect by offy on screens taller than 1334 by 750.
class TopFit : public engine::Component {
public:
    float offy = -60.f;

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;
};

}  // namespace game
