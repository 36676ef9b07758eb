#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// Where finished HTTP work waits for the main thread: completions may be posted from any thread and run
// in the Routines phase, in the order they were posted, never in the frame their request was sent in.
// An engine reset drops what is still waiting.
class HttpCompletions {
public:
    struct Ticket {
        int64_t frame = 0;
        uint64_t generation = 0;
    };

    // Main thread, when a request is sent.
    static Ticket Begin();
    // Any thread.
    static void Complete(const Ticket& ticket, std::function<void()> fn);
    static size_t pendingCount();

private:
    static void Drain();
};

}  // namespace engine
