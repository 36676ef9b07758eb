#pragma once
#include <cstddef>
#include <string>

namespace engine {

// Messages from the host to a scene object by name, sent from any thread and delivered on the main thread
// in the Input phase, in the order sent. Each goes to every MessageReceiver component of the first active
// object of that name; a message for no such object is dropped with a warning. An engine reset drops what
// is still queued.
class HostMessages {
public:
    static constexpr int kHookPriority = 100;  // after input is read, before the frame's updates

    // Main thread, before other threads may send (the desktop host does it); Send also installs on first use.
    static void Install();
    static void Send(const std::string& objectName, const std::string& method, const std::string& arg = "");
    static size_t pendingCount();
    // Main thread: delivers what is queued now; messages sent meanwhile wait for the next frame.
    static void DeliverPending();
};

}  // namespace engine
