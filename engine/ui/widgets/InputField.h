#pragma once
#include <string>

#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine::ui {

class Graphic;
class Text;

// A line of text the player types. A click focuses it; typed text and keys come through the event system;
// Return, Escape or a press elsewhere ends the edit (onEndEdit). The limit counts characters, not bytes.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
public:
    const std::string& text() const { return text_; }
    // Set from code: kept to the character limit and reported through onValueChanged when it changes.
    void setText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
    // 0 is no limit.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int n);
    UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    Text* textComponent() const;
    void setTextComponent(Text* t);
    Graphic* placeholder() const;
    void setPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(UiKey key) override;
    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

protected:
    void Awake() override;

private:
    void Set(const std::string& t, bool notify);
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<GameObject> textObject_;         // from a template, found on waking
    Ref<GameObject> placeholderObject_;
};

}  // namespace engine::ui
