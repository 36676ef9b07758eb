/*
 * Shows one guide step and reports when it is closed. SetGuide places the hole, text, finger and
 * bubble; a click on the mask goes through OnMaskClick to InitUI, which hides them again and runs
 * the callback. Awake uses the same InitUI for the starting state. Parts missing from the template
 * stay empty references and are skipped.
 */
#include "game/challenge/guide/ChallengeGuideUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Utf8.h"

namespace game {

namespace {

constexpr int kShortFont = 33;
constexpr int kLongFont = 26;
constexpr size_t kShortText = 20;  // characters

// Interface objects are placed by the layout; bringing the placement up to date first makes the move
// stick instead of being replaced by the template's anchored position.
void Settle(engine::GameObject* obj) {
    if (auto* rect = obj->GetComponent<engine::ui::RectTransform>()) rect->ForceUpdate();
}

void MoveTo(engine::GameObject* obj, const engine::Vec3& world) {
    Settle(obj);
    obj->transform().setPosition(world);
}

void MoveLocal(engine::GameObject* obj, const engine::Vec3& local) {
    Settle(obj);
    obj->transform().setLocalPosition(local);
}

}  // namespace

void ChallengeGuideUI::ReadFields(const engine::FieldReader& f) {
    finger = f.Object("finger");
    objDlg = f.Object("objDlg");
    if (auto* o = f.Object("txtGuide")) txtGuide = o->GetComponent<engine::ui::Text>();
    if (auto* o = f.Object("mask")) mask = o->GetComponent<HollowOutMask>();
}

void ChallengeGuideUI::Awake() {
    if (HollowOutMask* m = mask.get()) {
        // Remembered apart from the public mask field, so OnDestroy removes the listener from the
        // mask it was added to even if that field has changed.
        _listened = m;
        _clickToken = m->OnInputClick.AddListener([self = engine::Ref<ChallengeGuideUI>(this)](engine::Vec2, bool inHole) {
            if (self) self->OnMaskClick(inHole);
        });
    }
    InitUI();
}

void ChallengeGuideUI::OnDestroy() {
    if (HollowOutMask* m = _listened.get()) m->OnInputClick.RemoveListener(_clickToken);
}

void ChallengeGuideUI::SetGuide(engine::Transform* target, const std::string& guideTxt, bool isForce) {
    _isForce = isForce;
    engine::ui::RectTransform* own = gameObject()->GetComponent<engine::ui::RectTransform>();
    engine::ui::RectTransform* targetRect = target ? target->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (HollowOutMask* m = mask.get()) {
        m->gameObject()->SetActive(true);
        // Only a forced step whose target has a rectangle puts the hole on the target; otherwise
        // the overlay's own rectangle is used.
        m->SetTarget(isForce && targetRect ? targetRect : own);
    }
    if (engine::ui::Text* t = txtGuide.get()) {
        // Counts characters, not bytes: the first guide text has 13 characters in 39 bytes and
        // gets the large font, while the third has 21 and gets the small one.
        t->setFontSize(engine::ui::Utf8::Length(guideTxt) < kShortText ? kShortFont : kLongFont);
        t->setText(guideTxt);
    }
    // Must come before the position and corners are read, or they could still be those of an
    // outdated layout.
    if (targetRect) targetRect->ForceUpdate();
    const engine::Vec3 at = target ? target->position() : transform().position();
    float halfHeight = 0.f;
    if (targetRect) {
        const auto corners = targetRect->GetWorldCorners();
        // Lifts the bubble by half the target's height: corners at y 100 and 180 put it 40 above
        // the target's position.
        halfHeight = (corners[1].y - corners[0].y) * 0.5f;
    }
    if (engine::GameObject* f = finger.get()) MoveTo(f, at);
    if (engine::GameObject* d = objDlg.get()) MoveTo(d, at + engine::Vec3(0.f, halfHeight, 0.f));
}

void ChallengeGuideUI::InitUI() {
    if (engine::ui::Text* t = txtGuide.get()) t->setText("");
    if (HollowOutMask* m = mask.get()) m->gameObject()->SetActive(false);
    if (engine::GameObject* f = finger.get()) MoveLocal(f, kHidden);
    if (engine::GameObject* d = objDlg.get()) MoveLocal(d, kHidden);
    // Stays last, because the guide manager's callback may destroy this overlay.
    if (_onClickCallback) _onClickCallback();
}

void ChallengeGuideUI::OnMaskClick(bool inHole) {
    if (!_isForce || inHole) InitUI();
}

VANDRA_REGISTER_COMPONENT(ChallengeGuideUI, "ChallengeGuideUI")

}  // namespace game
