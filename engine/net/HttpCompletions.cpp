/*
 * Hands work finished on any thread to the main thread through one mutex-guarded queue. Begin
 * stamps a ticket with the current frame and generation, Complete queues a function under that
 * ticket, and the Routines hook calls Drain to run what is due. A reset empties the queue and
 * raises the generation, so Complete refuses tickets issued before it.
 */
#include "engine/net/HttpCompletions.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Item {
    HttpCompletions::Ticket ticket;
    std::function<void()> fn;
};

struct State {
    std::mutex mutex;
    std::deque<Item> items;
    uint64_t generation = 1;
    bool installed = false;
};

State& S() {
    // Never destroyed: other threads may still reach it while the process exits.
    static State& s = *new State;
    return s;
}

}  // namespace

HttpCompletions::Ticket HttpCompletions::Begin() {
    State& s = S();
    bool install = false;
    uint64_t generation;
    {
        std::lock_guard lock(s.mutex);
        // Read and set under one lock, so a single caller ever installs the hooks; it adds them
        // after the lock is released.
        install = !s.installed;
        s.installed = true;
        generation = s.generation;
    }
    if (install) {
        Engine::AddHook(FramePhase::Routines, [] { Drain(); });
        Engine::AddResetHandler([] {
            std::lock_guard lock(S().mutex);
            S().items.clear();
            ++S().generation;
        });
    }
    return Ticket{Time::frameCount(), generation};
}

void HttpCompletions::Complete(const Ticket& ticket, std::function<void()> fn) {
    std::lock_guard lock(S().mutex);
    if (ticket.generation != S().generation) return;  // sent before a reset
    S().items.push_back(Item{ticket, std::move(fn)});
}

size_t HttpCompletions::pendingCount() {
    std::lock_guard lock(S().mutex);
    return S().items.size();
}

void HttpCompletions::Drain() {
    const int64_t frame = Time::frameCount();
    std::deque<std::function<void()>> due;
    {
        std::lock_guard lock(S().mutex);
        std::deque<Item> keep;
        for (auto& item : S().items) {
            // A ticket from frame 7 stays queued while the frame is 7 and runs from frame 8 on.
            if (item.ticket.frame < frame)
                due.push_back(std::move(item.fn));
            else
                keep.push_back(std::move(item));
        }
        S().items = std::move(keep);
    }
    // The lock is released by now, so a function may call Begin or Complete without deadlock. One
    // that throws a std::exception is logged and the rest still run.
    for (auto& fn : due) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("HTTP completion failed: ") + e.what());
        }
    }
}

}  // namespace engine
