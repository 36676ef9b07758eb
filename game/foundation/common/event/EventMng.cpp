/*
 * Forwards the bus calls to one shared EventDispatcher, created on first use; the object from
 * Instance() holds no subscriptions of its own.
 */
#include "game/foundation/common/event/EventMng.h"

#include "engine/core/Engine.h"

namespace game {

std::unique_ptr<EventMng> EventMng::_instance;

EventDispatcher& EventMng::dispatcher() {
    // The lambda runs once, so the table gets a single reset handler however often this is called.
    // A reset empties the table without destroying it, so references returned earlier stay valid.
    static EventDispatcher* d = [] {
        static EventDispatcher table;
        engine::Engine::AddResetHandler([] { table.Clear(); });
        return &table;
    }();
    return *d;
}

void EventMng::addEventListener(const std::string& eventType, EventListenerDelegate callback) {
    dispatcher().addEventListener(eventType, std::move(callback));
}

void EventMng::removeEventListener(const std::string& eventType, const EventListenerDelegate& callback) {
    dispatcher().removeEventListener(eventType, callback);
}

void EventMng::dispatchEvent(const std::string& evtType, std::any payload) {
    dispatcher().dispatchEvent(evtType, std::move(payload));
}

bool EventMng::hasListener(const std::string& eventType) const { return dispatcher().hasListener(eventType); }

EventMng& EventMng::Instance() {
    // std::make_unique can't reach the private constructor, hence the plain new.
    if (!_instance) _instance.reset(new EventMng());
    return *_instance;
}

}  // namespace game
