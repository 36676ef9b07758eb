#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

// Delivery of events to handler components.
class ExecuteEvents {
public:
    // Enabled components of obj implementing H, as owning pointers so a handler may remove itself.
    template <class H>
    static std::vector<std::shared_ptr<Component>> Handlers(GameObject* obj) {
        std::vector<std::shared_ptr<Component>> out;
        if (!obj || obj->destroyed()) return out;
        for (auto& c : obj->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) out.push_back(c);
        return out;
    }

    template <class H>
    static bool CanHandle(GameObject* obj) {
        if (!obj || obj->destroyed() || !obj->activeInHierarchy()) return false;
        for (auto& c : obj->components())
            if (dynamic_cast<H*>(c.get()) && c->enabled() && !c->destroyed()) return true;
        return false;
    }

    // The nearest object at or above obj that handles H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* obj) {
        for (GameObject* o = obj; o; o = o->parentObject())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }

    // Calls fn(handler) on every H of obj; true when there was one.
    template <class H, class Fn>
    static bool Execute(GameObject* obj, Fn&& fn) {
        auto handlers = Handlers<H>(obj);
        for (auto& c : handlers)
            if (!c->destroyed()) fn(*dynamic_cast<H*>(c.get()));
        return !handlers.empty();
    }

    // Execute on the nearest handler at or above obj; returns that object.
    template <class H, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* obj, Fn&& fn) {
        GameObject* target = GetEventHandler<H>(obj);
        if (target) Execute<H>(target, fn);
        return target;
    }
};

}  // namespace engine::ui
