#pragma once
#include <any>
#include <memory>
#include <string>

#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventDispatcher.h"

namespace game {

// The process-wide bus of named events. Handlers run at once, in the sender's call, on the main thread.
// Engine::Reset forgets every subscription.
class EventMng {
public:
    static void addEventListener(const std::string& eventType, EventListenerDelegate callback);
    static void removeEventListener(const std::string& eventType, const EventListenerDelegate& callback);
    static void dispatchEvent(const std::string& evtType, std::any payload = {});

    bool hasListener(const std::string& eventType) const;
    static EventMng& Instance();

    static EventDispatcher& dispatcher();

private:
    EventMng() = default;
    static std::unique_ptr<EventMng> _instance;
};

}  // namespace game
