#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "game/foundation/common/event/EventStruct.h"

namespace game {

// A handler of one event name: a receiver and one of its methods. Two handlers are equal when both the
// receiver and the method are the same, so a fresh value made at removal finds the one made at subscription.
class EventListenerDelegate {
public:
    using Fn = std::function<void(const EventStruct&)>;

    EventListenerDelegate() = default;

    // receiver->method(evt); the receiver must stay alive while subscribed.
    template <class R, class M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, R*, const EventStruct&>
    EventListenerDelegate(R* receiver, M method)
        : receiver_(static_cast<const void*>(receiver)), method_(typeid(M)) {
        static_assert(sizeof(M) <= sizeof(methodBytes_), "member pointer too large");
        std::memcpy(methodBytes_.data(), &method, sizeof(M));
        fn_ = [receiver, method](const EventStruct& evt) { (receiver->*method)(evt); };
    }

    // A free function; equal to every other handler of the same function.
    EventListenerDelegate(void (*fn)(const EventStruct&)) : method_(typeid(fn)) {
        std::memcpy(methodBytes_.data(), &fn, sizeof(fn));
        fn_ = fn;
    }

    // Any callable, named by its receiver and a key, for handlers written as lambdas.
    EventListenerDelegate(const void* receiver, std::string key, Fn fn)
        : receiver_(receiver), key_(std::move(key)), fn_(std::move(fn)) {}

    void operator()(const EventStruct& evt) const {
        if (fn_) fn_(evt);
    }

    bool operator==(const EventListenerDelegate& other) const {
        return receiver_ == other.receiver_ && method_ == other.method_ && methodBytes_ == other.methodBytes_ &&
               key_ == other.key_;
    }

private:
    const void* receiver_ = nullptr;
    std::type_index method_ = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> methodBytes_{};
    std::string key_;
    Fn fn_;
};

}  // namespace game
