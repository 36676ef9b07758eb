#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A panel that pops in each time it is shown: aniObj from scale 0 to 1.1, then to 1.
class UIBase : public engine::Component {
public:
    engine::Ref<engine::GameObject> aniObj;

    // Deactivates the object; destroys it.
    void hide();
    void remove();

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void OnEnable() override;
};

}  // namespace game
