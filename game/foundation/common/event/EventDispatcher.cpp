/*
 * Keeps handlers by event name and runs them inside the sender's call; only subscribing creates an
 * entry, while removing and sending just look one up.
 */
#include "game/foundation/common/event/EventDispatcher.h"

namespace game {

void EventDispatcher::addEventListener(const std::string& eventType, EventListenerDelegate callback) {
    eventListenerDict[eventType].OnEvent.push_back(std::move(callback));
}

void EventDispatcher::removeEventListener(const std::string& eventType, const EventListenerDelegate& callback) {
    auto it = eventListenerDict.find(eventType);
    if (it == eventListenerDict.end()) return;
    auto& list = it->second.OnEvent;
    for (auto h = list.rbegin(); h != list.rend(); ++h) {
        if (*h == callback) {
            // base() of a reverse iterator points one past its element, so step on once first:
            // removing A from [A, B, A] erases index 2 and keeps index 0.
            list.erase(std::next(h).base());
            return;
        }
    }
}

void EventDispatcher::dispatchEvent(const std::string& evtType, std::any payload) {
    EventStruct evt(evtType, std::any{});
    // operator[] would add an entry here and make hasListener true for a name nobody subscribed
    // to.
    auto it = eventListenerDict.find(evtType);
    if (it == eventListenerDict.end()) return;
    evt.target = std::move(payload);
    it->second.Excute(evt);
}

bool EventDispatcher::hasListener(const std::string& eventType) const {
    return eventListenerDict.count(eventType) > 0;
}

}  // namespace game
