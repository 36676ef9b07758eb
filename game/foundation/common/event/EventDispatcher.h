#pragma once
#include <any>
#include <string>
#include <unordered_map>

#include "game/foundation/common/event/EventListener.h"

namespace game {

// The table of listeners by event name. An entry is made by the first subscription to a name and stays.
class EventDispatcher {
public:
    void addEventListener(const std::string& eventType, EventListenerDelegate callback);
    // Removes the last occurrence of an equal handler; nothing when there is none.
    void removeEventListener(const std::string& eventType, const EventListenerDelegate& callback);
    // Runs every handler of the name before returning; the payload lands in EventStruct::target.
    void dispatchEvent(const std::string& evtType, std::any payload = {});
    // True once anything has subscribed to the name, even if every handler has left since.
    bool hasListener(const std::string& eventType) const;

    // Forgets every name and handler (engine reset between runs and tests).
    void Clear() { eventListenerDict.clear(); }

private:
    // Node-based, so an entry stays put while handlers add other names during a send.
    std::unordered_map<std::string, EventListener> eventListenerDict;
};

}  // namespace game
