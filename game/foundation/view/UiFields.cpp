/*
 * Turns JSON fields of a template into texts, inline templates and button listeners. Has is tested
 * before the field is read, so an absent key ends in the fallback, null or no binding.
 */
#include "game/foundation/view/UiFields.h"

#include "engine/core/Log.h"
#include "engine/ui/widgets/Button.h"

namespace game {

// The fallback serves only an absent or non-array field. An empty array gives an empty list, and
// non-string entries are dropped: ["a", 3, "b"] gives two texts, with "b" at index 1.
std::vector<std::string> UiFields::Texts(const engine::FieldReader& f, const std::string& key,
                                         std::vector<std::string> fallback) {
    if (!f.Has(key) || !f.json().at(key).is_array()) return fallback;
    std::vector<std::string> out;
    for (const auto& t : f.json().at(key))
        if (t.is_string()) out.push_back(t.get<std::string>());
    return out;
}

std::shared_ptr<engine::Template> UiFields::Tpl(const engine::FieldReader& f, const std::string& key,
                                                const std::string& owner) {
    if (!f.Has(key)) {
        engine::Log::Error(owner + ": 缺少模板 " + key);
        return nullptr;
    }
    std::string error;
    auto tpl = engine::Template::FromJson(f.json().at(key), owner + "/" + key, error);
    if (!tpl) engine::Log::Error(owner + ": 模板无效 " + key + ": " + error);
    return tpl;
}

void UiFields::BindButtons(const engine::FieldReader& f, engine::Component* owner, const Handlers& handlers) {
    // Having no "clicks" object is normal and is not logged.
    if (!f.Has("clicks") || !f.json().at("clicks").is_object()) return;
    for (const auto& [method, path] : f.json().at("clicks").items()) {
        auto handler = handlers.find(method);
        if (handler == handlers.end()) {
            engine::Log::Warning(owner->typeName() + ": 没有处理函数 " + method);
            continue;
        }
        engine::GameObject* target = path.is_string() ? f.Resolve(path.get<std::string>()) : nullptr;
        auto* button = target ? target->GetComponent<engine::ui::Button>() : nullptr;
        if (!button) {
            engine::Log::Warning(owner->typeName() + ": " + method + " 的按钮不存在");
            continue;
        }
        // The listener outlives this call, so it keeps its own copy of the handler and tests the
        // Ref at each click.
        button->onClick().AddListener([self = engine::Ref<engine::Component>(owner), fn = handler->second] {
            if (self) fn();
        });
    }
}

}  // namespace game
