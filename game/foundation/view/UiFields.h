#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Reading the template fields of the level interface: objects and components by path, lists of paths,
// and the buttons a template binds to named handlers.
class UiFields {
  public:
    using Handlers = std::map<std::string, std::function<void()>>;

    static engine::Ref<engine::GameObject> Obj(const engine::FieldReader& f, const std::string& key) {
        return f.Object(key);
    }
    // The component T on the object at the field's path; none when either is missing.
    template <class T>
    static engine::Ref<T> Comp(const engine::FieldReader& f, const std::string& key) {
        engine::GameObject* o = f.Object(key);
        return o ? engine::Ref<T>(o->GetComponent<T>()) : engine::Ref<T>();
    }
    // A list of paths, each to an object holding T; missing entries stay as none, so positions hold.
    template <class T>
    static std::vector<engine::Ref<T>> CompList(const engine::FieldReader& f, const std::string& key) {
        std::vector<engine::Ref<T>> out;
        if (!f.Has(key) || !f.json().at(key).is_array()) return out;
        for (const auto& p : f.json().at(key)) {
            engine::GameObject* o = p.is_string() ? f.Resolve(p.get<std::string>()) : nullptr;
            out.push_back(o ? engine::Ref<T>(o->GetComponent<T>()) : engine::Ref<T>());
        }
        return out;
    }
    // A template written inline as the field's value (the node form of a template file), for the rows and
    // cells a view makes copies of; none (logged) when absent or invalid.
    static std::shared_ptr<engine::Template> Tpl(const engine::FieldReader& f, const std::string& key,
                                                 const std::string& owner);
    static std::vector<std::string> Texts(const engine::FieldReader& f, const std::string& key,
                                          std::vector<std::string> fallback);

    // "clicks": {"ClickContinue": "bg/btnContinue", ...}: each named handler runs on that button's click,
    // while the owner lives. Unknown names and missing buttons are logged.
    static void BindButtons(const engine::FieldReader& f, engine::Component* owner, const Handlers& handlers);

    static void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
        if (obj) obj->SetActive(on);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }
};

}  // namespace game
