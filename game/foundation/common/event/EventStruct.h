#pragma once
#include <any>
#include <string>
#include <utility>

namespace game {

// What a handler receives: the event name and the sender's payload (empty when none was given).
struct EventStruct {
    std::string eventType;
    std::any eventParams;  // always empty in the events the bus builds
    std::any target;       // the payload

    EventStruct(std::string type, std::any params) : eventType(std::move(type)), eventParams(std::move(params)) {}

    bool HasTarget() const { return target.has_value(); }
    // The payload as T, or nullptr when it is absent or of another type.
    template <class T>
    const T* TargetAs() const {
        return std::any_cast<T>(&target);
    }
    // The payload as T, or the fallback when it is absent or of another type.
    template <class T>
    T TargetOr(T fallback) const {
        const T* p = TargetAs<T>();
        return p ? *p : fallback;
    }
};

}  // namespace game
