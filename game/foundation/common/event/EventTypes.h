#pragma once

namespace game {

// A name kept for tests of the bus; nothing sends or hears it.
struct EventTypes {
    static constexpr const char* TEST_EVENT = "test_event";
};

}  // namespace game
