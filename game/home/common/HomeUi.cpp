/*
 * Small helpers that home screens use to parse templates from fields, copy them under a parent,
 * wire buttons and walk the object tree. They accept null objects and answer with null or do
 * nothing, so callers can chain lookups without a check at each step.
 */
#include "game/home/common/HomeUi.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace game {

std::shared_ptr<engine::Template> HomeUi::InlineTemplate(const engine::FieldReader& f, const std::string& key,
                                                         const std::string& owner) {
    if (!f.Has(key)) return nullptr;
    std::string error;
    // Owner and key together name the template, as in "SuitCollectItem/detailItem".
    auto t = engine::Template::FromJson(f.json().at(key), owner + "/" + key, error);
    if (!t) engine::Log::Error(owner + ": " + key + " is no template: " + error);
    return t;
}

engine::GameObject* HomeUi::Make(const std::shared_ptr<engine::Template>& t, engine::GameObject* parent) {
    if (!t || !parent) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*t, parent, true);
    if (copy) copy->setName(t->name());
    return copy;
}

void HomeUi::OnClick(engine::ui::Button* button, engine::Component* owner, std::function<void()> fn) {
    if (!button || !fn) return;
    // The listener keeps a Ref because the button may outlive the owner, and fn usually captures
    // the owner's bare pointer. Once the owner is gone, or if it was null, a click runs nothing.
    engine::Ref<engine::Component> ref(owner);
    button->onClick().AddListener([ref, fn = std::move(fn)] {
        if (ref) fn();
    });
}

void HomeUi::OnClick(engine::GameObject* buttonObject, engine::Component* owner, std::function<void()> fn) {
    OnClick(buttonObject ? buttonObject->GetComponent<engine::ui::Button>() : nullptr, owner, std::move(fn));
}

void HomeUi::SetText(engine::ui::Text* label, const std::string& text) {
    if (label) label->setText(text);
}

engine::GameObject* HomeUi::ChildAt(engine::GameObject* obj, int index) {
    if (!obj || index < 0 || index >= obj->transform().childCount()) return nullptr;
    return obj->transform().GetChild(index)->gameObject();
}

engine::GameObject* HomeUi::Parent(engine::GameObject* obj) {
    // A root object has no parent transform and gives null.
    engine::Transform* p = obj ? obj->transform().parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

}  // namespace game
