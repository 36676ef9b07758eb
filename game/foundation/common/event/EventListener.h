#pragma once
#include <vector>

#include "game/foundation/common/event/EventListenerDelegate.h"

namespace game {

// The ordered handlers of one event name (may be empty; may hold the same handler twice).
class EventListener {
public:
    using EventListenerDelegate = game::EventListenerDelegate;

    std::vector<EventListenerDelegate> OnEvent;

    // Calls the handlers as they are now; changes made by a handler count from the next call.
    void Excute(const EventStruct& evt) const;
};

}  // namespace game
