#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

// Template fields and small interface chores of the home dialogs.
struct HomeUi {
    // The component T on the object at the field's path; none when either is missing.
    template <class T>
    static engine::Ref<T> Comp(const engine::FieldReader& f, const std::string& key) {
        engine::GameObject* o = f.Object(key);
        return o ? engine::Ref<T>(o->GetComponent<T>()) : engine::Ref<T>();
    }
    // A template given inline in a field ({"name": ..., "children": [...]}); none (logged) when absent or
    // bad.
    static std::shared_ptr<engine::Template> InlineTemplate(const engine::FieldReader& f,
                                                            const std::string& key, const std::string& owner);
    // A copy of the template under parent, named like the template; none without either.
    static engine::GameObject* Make(const std::shared_ptr<engine::Template>& t, engine::GameObject* parent);

    // Runs fn on the button's clicks while owner lives.
    static void OnClick(engine::ui::Button* button, engine::Component* owner, std::function<void()> fn);
    static void OnClick(engine::GameObject* buttonObject, engine::Component* owner, std::function<void()> fn);

    static void Show(engine::GameObject* obj, bool on) {
        if (obj) obj->SetActive(on);
    }
    static void Show(engine::Component* c, bool on) {
        if (c) c->gameObject()->SetActive(on);
    }
    static void SetText(engine::ui::Text* label, const std::string& text);
    // The child at index of obj; none when out of range.
    static engine::GameObject* ChildAt(engine::GameObject* obj, int index);
    static engine::GameObject* Parent(engine::GameObject* obj);
    static engine::GameObject* Parent(engine::Component* c) { return c ? Parent(c->gameObject()) : nullptr; }
};

}  // namespace game
