/*
 * Points a finger at a spot with a line of text until the next press, which destroys the whole
 * widget.
 */
#include "game/levelui/hud/GuideUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/graphics/Text.h"

namespace game {

void GuideUI::Awake() {
    // Found by name; GameScene reads finger right after loading to place it.
    if (auto* t = transform().Find("finger")) finger = t->gameObject();
}

void GuideUI::SetFingerPos(const engine::Vec3& pos) {
    if (finger) finger->transform().setPosition(pos);
}

void GuideUI::SetText(const std::string& text) {
    // With fewer than two children the text is dropped.
    if (transform().childCount() < 2) return;
    if (auto* label = transform().GetChild(1)->gameObject()->GetComponentInChildren<engine::ui::Text>(true))
        label->setText(text);
}

void GuideUI::Update() {
    if (engine::Input::GetMouseButtonDown(0)) engine::Destroy(gameObject());
}

VANDRA_REGISTER_COMPONENT(GuideUI, "GuideUI")

}  // namespace game
