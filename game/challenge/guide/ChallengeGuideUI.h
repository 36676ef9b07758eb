#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/widget/HollowOutMask.h"

namespace game {

// The challenge guide's overlay: a dark cover with a hole, a pointing finger and a speech bubble.
// A forced step only closes on a click inside the hole; any click closes the others.
class ChallengeGuideUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> finger;
    engine::Ref<engine::ui::Text> txtGuide;
    engine::Ref<engine::GameObject> objDlg;
    engine::Ref<HollowOutMask> mask;

    // Points at target (none: the overlay itself) with the text.
    void SetGuide(engine::Transform* target, const std::string& guideTxt, bool isForce);
    void SetOnClickCallback(std::function<void()> onClickCallback) { _onClickCallback = std::move(onClickCallback); }
    // Clears the step and moves the finger and bubble off screen, then tells the callback.
    void InitUI();
    bool isForce() const { return _isForce; }

    void ReadFields(const engine::FieldReader& f) override;

    // Off-screen place of the finger and the bubble.
    static inline const engine::Vec3 kHidden{2000.f, 0.f, 0.f};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMaskClick(bool inHole);

    bool _isForce = false;
    std::function<void()> _onClickCallback;
    engine::Ref<HollowOutMask> _listened;
    int _clickToken = 0;
};

}  // namespace game
