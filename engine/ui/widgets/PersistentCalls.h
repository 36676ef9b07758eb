#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// Handlers a template binds to a widget event by name: a target object and a method of one of its components.
// The engine knows no game methods, so a dispatcher (installed by the layer that does) delivers them.
class PersistentCalls {
public:
    struct Call {
        Ref<GameObject> target;
        std::string method;
    };
    // Delivers method to target; false when nothing there answers it.
    using Dispatcher = std::function<bool(GameObject* target, const std::string& method)>;

    static void SetDispatcher(Dispatcher d);

    // [{"target": "path/in/template", "method": "ClickBuy"}, ...]
    void Read(const FieldReader& f, const std::string& key);
    void Add(GameObject* target, const std::string& method) { calls_.push_back({target, method}); }
    // Calls each binding in order; a missing target or receiver is logged and skipped.
    void Invoke() const;
    const std::vector<Call>& calls() const { return calls_; }

private:
    std::vector<Call> calls_;
};

}  // namespace engine::ui
