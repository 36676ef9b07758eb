/*
 * Keeps one-shot calls in a list that a frame hook, installed by the first DelayedCall, walks once
 * per update. The list owns the records and handles only watch them. Firing, killing and losing
 * the owner all end in the done flag, and RunDue erases finished records after its walk, so a
 * record in the list may already be over. Nothing is locked: use it from one thread.
 */
#include "engine/tasks/DelayedCall.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

namespace detail {
struct DelayedCallRecord {
    double deadline = 0.0;
    bool unscaled = true;
    bool done = false;
    OwnerRef owner;
    std::function<void()> fn;
};
}  // namespace detail

namespace {
using detail::DelayedCallRecord;

struct State {
    bool installed = false;
    std::vector<std::shared_ptr<DelayedCallRecord>> calls;  // in the order they were made
};

State& S() {
    static State s;
    return s;
}

double Clock(bool unscaled) { return unscaled ? Time::unscaledTime() : Time::time(); }

void RunDue() {
    State& s = S();
    // Calls made while these run wait for the next update.
    const size_t count = s.calls.size();
    // The second test matters when a callback triggers the reset handler, which empties the list
    // during the walk.
    for (size_t i = 0; i < count && i < s.calls.size(); ++i) {
        // A copy of the pointer, since a callback that makes a new call can reallocate the vector.
        auto rec = s.calls[i];
        if (rec->done) continue;
        if (!rec->owner.alive()) {
            rec->done = true;
            continue;
        }
        if (Clock(rec->unscaled) + detail::Scheduler::kTimeEpsilon < rec->deadline) continue;
        // Set before the call, so the handle is already inactive inside fn and a throwing fn isn't
        // run again.
        rec->done = true;
        // Moved out so that fn may kill its own handle: Kill clears rec->fn, which would otherwise
        // destroy the function while it runs.
        auto fn = std::move(rec->fn);
        rec->fn = nullptr;
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Delayed call failed: ") + e.what());
        }
    }
    std::erase_if(s.calls, [](const auto& rec) { return rec->done; });
}

void EnsureInstalled() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    // First in the phase, so calls made by tweens' callbacks wait for the next update whatever the hook
    // order.
    Engine::AddHook(
        FramePhase::Tweens, [] { RunDue(); }, -100);
    Engine::AddResetHandler([] {
        // RunDue may still hold one of these records, so clearing the list alone wouldn't mark it
        // finished.
        for (auto& rec : S().calls) rec->done = true;
        S().calls.clear();
    });
}
}  // namespace

DelayedCallHandle DelayedCall(float seconds, std::function<void()> fn, bool unscaled, OwnerRef owner) {
    if (!fn || !owner.alive()) return {};
    EnsureInstalled();
    auto rec = std::make_shared<DelayedCallRecord>();
    rec->deadline = Clock(unscaled) + seconds;
    rec->unscaled = unscaled;
    rec->owner = std::move(owner);
    rec->fn = std::move(fn);
    S().calls.push_back(rec);
    return DelayedCallHandle{rec};
}

int PendingDelayedCalls() {
    int n = 0;
    for (auto& rec : S().calls)
        if (!rec->done && rec->owner.alive()) ++n;
    return n;
}

bool DelayedCallHandle::IsActive() const {
    auto rec = rec_.lock();
    return rec && !rec->done && rec->owner.alive();
}

void DelayedCallHandle::Kill() const {
    if (auto rec = rec_.lock()) {
        rec->done = true;
        // Frees the captures now; the record itself waits for the next RunDue.
        rec->fn = nullptr;
    }
}

}  // namespace engine
