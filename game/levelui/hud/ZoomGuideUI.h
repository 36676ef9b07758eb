#pragma once
#include "engine/core/Component.h"

namespace game {

// The one-time zoom hint of the daily challenge: once shown it is never loaded again; its button removes it.
class ZoomGuideUI : public engine::Component {
public:
    void Click();

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Start() override;
};

}  // namespace game
