/*
 * Holds a field's text and focus, and mirrors the text into a label and a placeholder. Changes
 * from code, typing, Backspace and a new limit all go through Set, which cleans, trims, stores,
 * updates the label and then notifies; ReadFields writes the text directly, and Awake shows it.
 * Focus begins with a click or a selection and ends in DeactivateInputField, which reports the end
 * of the edit.
 */
#include "engine/ui/widgets/InputField.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Utf8.h"

namespace engine::ui {

void InputField::Awake() {
    Selectable::Awake();
    // A component already set from code wins over the one on the template's object.
    if (!textComponent_ && textObject_) textComponent_ = textObject_->GetComponent<Text>();
    if (!placeholder_ && placeholderObject_) placeholder_ = placeholderObject_->GetComponent<Graphic>();
    UpdateLabel();
}

void InputField::Set(const std::string& t, bool notify) {
    // Works on a copy, as t can be text_ itself (setCharacterLimit passes it). Text that comes out
    // unchanged causes no event.
    std::string v = Utf8::Sanitize(t);
    if (characterLimit_ > 0) v = Utf8::Truncate(v, static_cast<size_t>(characterLimit_));
    if (v == text_) return;
    text_ = v;
    UpdateLabel();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::setCharacterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    Set(text_, true);
}

Text* InputField::textComponent() const { return textComponent_.get(); }
void InputField::setTextComponent(Text* t) {
    textComponent_ = t;
    UpdateLabel();
}
Graphic* InputField::placeholder() const { return placeholder_.get(); }
void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (auto* t = textComponent_.get()) t->setText(text_);
    if (auto* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    EventSystem::SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    // Return followed by a deselect reports one end of edit, because the flag is cleared before
    // the listeners run.
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    e.Use();
    ActivateInputField();
}

void InputField::OnSelect() {
    if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_ || !IsInteractable()) return;
    std::string add = Utf8::Sanitize(utf8);
    // Typing into a full field adds nothing, however long the paste.
    if (characterLimit_ > 0) {
        // With a limit of 5 and "abc" in the field, room is 2 and "xyz" adds "xy". The min keeps
        // the unsigned subtraction from wrapping.
        size_t room = static_cast<size_t>(characterLimit_) - std::min(Utf8::Length(text_), static_cast<size_t>(characterLimit_));
        add = Utf8::Truncate(add, room);
    }
    if (!add.empty()) Set(text_ + add, true);
}

void InputField::OnKey(UiKey key) {
    if (!focused_) return;
    switch (key) {
        case UiKey::Backspace:
            if (IsInteractable() && !text_.empty()) Set(Utf8::DropLast(text_), true);
            break;
        // Not tied to IsInteractable, so an edit can still end after the widget is switched off.
        // Both keys keep the text.
        case UiKey::Return:
        case UiKey::Escape:
            DeactivateInputField();
            break;
    }
}

void InputField::ReadFields(const FieldReader& f) {
    Selectable::ReadFields(f);
    characterLimit_ = std::max(0, f.Get<int>("characterLimit", characterLimit_));
    text_ = Utf8::Sanitize(f.Get<std::string>("text", text_));
    if (characterLimit_ > 0) text_ = Utf8::Truncate(text_, static_cast<size_t>(characterLimit_));
    if (GameObject* o = f.Object("textComponent")) textObject_ = o;
    if (GameObject* o = f.Object("placeholder")) placeholderObject_ = o;
}

void InputField::DumpFields(Json& out) const {
    Selectable::DumpFields(out);
    out["text"] = text_;
    if (characterLimit_ > 0) out["characterLimit"] = characterLimit_;
}

}  // namespace engine::ui
