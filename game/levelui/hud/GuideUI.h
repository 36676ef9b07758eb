#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The tap guide: a finger beside the guide goose and a line of text. It destroys itself in the first frame in
// which a press of the primary pointer begins, wherever it lands.
class GuideUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> finger;

    // World position of the finger.
    void SetFingerPos(const engine::Vec3& pos);
    // The label on the widget's second child.
    void SetText(const std::string& text);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
