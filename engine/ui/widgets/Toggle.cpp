/*
 * Flips a stored on/off state and passes it on to the graphic, the group and the listeners. Clicks
 * and setters meet in Set; on turning on, the group switches its other toggles off first, so their
 * events come before this one's.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/core/FieldReader.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine::ui {

Graphic* Toggle::graphic() const { return graphic_.get(); }

void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::setGroup(ToggleGroup* g) {
    if (group_.get() == g) return;
    if (auto* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    if (g) {
        g->RegisterToggle(this);
        // A toggle that joins while on wins over the one already on, so when several wake on, the
        // last to join stays on.
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    if (on)
        if (auto* g = group_.get()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (auto* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    // Called even when the toggle can't be used.
    e.Use();
    if (!IsInteractable()) return;
    // Holds back clicks only; setIsOn(false) can still leave the group with none on.
    if (isOn_ && group_ && !group_->allowSwitchOff()) return;
    setIsOn(!isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    if (!graphic_ && graphicObject_) graphic_ = graphicObject_->GetComponent<Graphic>();
    if (!group_ && groupObject_) setGroup(groupObject_->GetComponent<ToggleGroup>());
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (auto* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::ReadFields(const FieldReader& f) {
    Selectable::ReadFields(f);
    // Written without an event; Awake shows it and, through setGroup, settles it with the group.
    isOn_ = f.Get<bool>("isOn", isOn_);
    if (GameObject* o = f.Object("graphic")) graphicObject_ = o;
    if (GameObject* o = f.Object("group")) groupObject_ = o;
}

void Toggle::DumpFields(Json& out) const {
    Selectable::DumpFields(out);
    out["isOn"] = isOn_;
}

}  // namespace engine::ui
