#include "game/foundation/widget/WenTip.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/layout/RectTransform.h"

namespace game {

void WenTip::ReadFields(const engine::FieldReader& f) {
    if (auto* o = f.Object("target")) target = o;
}

void WenTip::Awake() {
    // Interface world space is screen pixels from the lower left, so the screen's centre is where a rect of
    // 1.25 screens covers the whole screen.
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    transform().setPosition(engine::Vec3(w * 0.5f, h * 0.5f, 0.f));
    engine::ui::RectTransform::Of(gameObject())->setSizeDelta(engine::Vec2(w * 1.25f, h * 1.25f));
}

void WenTip::OnPointerEnter(engine::ui::PointerEventData&) {
    if (auto* t = target.get()) t->SetActive(true);
    engine::Log::Info("OnPointerEnter========");
}

void WenTip::OnPointerExit(engine::ui::PointerEventData&) {
    if (auto* t = target.get()) t->SetActive(false);
    engine::Log::Info("OnPointerExit========");
}

void WenTip::OnPointerClick(engine::ui::PointerEventData&) {
    if (auto* t = target.get()) t->SetActive(false);
}

VANDRA_REGISTER_COMPONENT(WenTip, "WenTip")

}  // namespace game
