#include "game/foundation/common/event/EventListener.h"

namespace game {

void EventListener::Excute(const EventStruct& evt) const {
    if (OnEvent.empty()) return;
    // Handlers may subscribe or unsubscribe while we run, so walk a snapshot.
    const std::vector<EventListenerDelegate> snapshot = OnEvent;
    for (const auto& handler : snapshot) handler(evt);
}

}  // namespace game
