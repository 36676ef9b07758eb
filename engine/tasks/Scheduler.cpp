/*
 * Keeps a table of live coroutines and per-frame steps, plus a queue of posted callbacks, all in
 * one process-wide State. Once per frame RunRoutinesPhase first runs callbacks posted in earlier
 * frames, then walks the table and resumes whatever has finished waiting. A coroutine awaiting a
 * task is not polled there; the task's continuation brings it back through ResumeAfterTask.
 * Records leave the table either through Drop, which destroys the frame, or through Finished, when
 * the frame has already destroyed itself.
 */
#include "engine/tasks/Scheduler.h"

#include <deque>
#include <exception>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::detail {

namespace {
struct Posted {
    int64_t frame;
    std::function<void()> fn;
};

struct State {
    bool installed = false;
    uint64_t nextId = 1;
    // Ordered by id, so routines resume in the order they were started.
    std::map<uint64_t, Scheduler::RecordPtr> records;
    std::deque<Posted> posted;
};

State& S() {
    static State s;
    return s;
}

bool WaitIsOver(const CoroutineRecord& rec, int64_t frame) {
    // A wait armed in frame 10 has readyFrame 11, so it cannot end in the frame that began it,
    // even if its deadline or predicate is already met.
    if (frame < rec.readyFrame) return false;
    switch (rec.wait) {
        case WaitKind::NextFrame:
        case WaitKind::EachFrame:
            return true;
        case WaitKind::Seconds:
            // With a deadline of 2.0, a clock reading 1.999995 already counts: adding 0.00001
            // gives 2.000005. Without the margin, rounding could cost one more frame.
            return Time::time() + Scheduler::kTimeEpsilon >= rec.deadline;
        case WaitKind::RealtimeSeconds:
            return Time::realtimeSinceStartup() + Scheduler::kTimeEpsilon >= rec.deadline;
        case WaitKind::Until:
            return rec.condition && rec.condition();
        // Polling never ends these two: a Task wait is resumed by the task's own continuation, and
        // None means that no wait has been armed.
        case WaitKind::None:
        case WaitKind::Task:
            return false;
    }
    return false;
}
}  // namespace

void Scheduler::EnsureInstalled() {
    State& s = S();
    if (s.installed) return;
    // Reset leaves this flag set, so the hook and the reset handler are added only once.
    s.installed = true;
    Engine::AddHook(FramePhase::Routines, [] { RunRoutinesPhase(); });
    Engine::AddResetHandler([] { Reset(); });
}

Scheduler::RecordPtr Scheduler::Register(std::coroutine_handle<> handle, OwnerRef owner, bool isTask) {
    EnsureInstalled();
    auto rec = std::make_shared<CoroutineRecord>();
    rec->id = S().nextId++;
    rec->handle = handle;
    rec->owner = std::move(owner);
    rec->isTask = isTask;
    S().records.emplace(rec->id, rec);
    return rec;
}

// The first step runs inside this call, so the returned record may already be done.
Scheduler::RecordPtr Scheduler::RegisterStep(OwnerRef owner, std::function<bool()> step) {
    EnsureInstalled();
    auto rec = std::make_shared<CoroutineRecord>();
    rec->id = S().nextId++;
    rec->owner = std::move(owner);
    rec->wait = WaitKind::EachFrame;
    rec->condition = std::move(step);
    S().records.emplace(rec->id, rec);
    RunStep(rec);
    return rec;
}

void Scheduler::Resume(const RecordPtr& rec) {
    if (!rec || rec->done || rec->running || !rec->handle) return;
    // The coroutine may finish during resume() and erase its table entry; this copy keeps the
    // record valid for the checks afterwards.
    RecordPtr keep = rec;
    keep->running = true;
    // The old wait must be cleared before resuming, because the next co_await writes its own wait
    // and condition into the record while resume() is still running.
    keep->wait = WaitKind::None;
    keep->condition = nullptr;
    keep->handle.resume();
    keep->running = false;
    if (!keep->done && keep->stopRequested) Drop(keep);
}

void Scheduler::RunStep(const RecordPtr& rec) {
    RecordPtr keep = rec;
    // Set before the step runs, so a step registered earlier in this frame is not run again by
    // this frame's phase.
    keep->readyFrame = Time::frameCount() + 1;
    keep->running = true;
    // Stays false if the step throws a std::exception, so a failing step is logged once and
    // dropped rather than repeated each frame.
    bool more = false;
    try {
        more = keep->condition();
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine step failed: ") + e.what());
    }
    keep->running = false;
    if (!more || keep->stopRequested) Drop(keep);
}

void Scheduler::ResumeAfterTask(const std::weak_ptr<CoroutineRecord>& weak) {
    RecordPtr rec = weak.lock();
    if (!rec || rec->done) return;
    // The owner may have died while the task was pending; the frame is then freed without running
    // any more of its code.
    if (rec->stopRequested || !rec->owner.alive()) {
        Drop(rec);
        return;
    }
    Resume(rec);
}

void Scheduler::Stop(const RecordPtr& rec) {
    if (!rec || rec->done) return;
    // A running coroutine's frame is still on the call stack and must not be destroyed here, so
    // Resume or RunStep drops it once control returns to them.
    if (rec->running) {
        rec->stopRequested = true;  // freed when it next waits
        return;
    }
    Drop(rec);
}

void Scheduler::StopOwner(const void* key) {
    if (!key) return;
    // Matches are collected first because Stop erases from the map, and destructors in a freed
    // frame may stop further routines; either would upset the iteration.
    std::vector<RecordPtr> hit;
    for (auto& [id, rec] : S().records)
        if (!rec->isTask && rec->owner.key() == key) hit.push_back(rec);
    for (auto& rec : hit) Stop(rec);
}

void Scheduler::Drop(const RecordPtr& rec) {
    if (rec->done) return;
    // Marked done and detached before the frame is destroyed, so a destructor that calls Stop on
    // this same record returns early instead of destroying the frame twice.
    rec->done = true;
    S().records.erase(rec->id);
    auto handle = rec->handle;
    rec->handle = {};
    rec->condition = nullptr;
    // The frame's locals may hold the record's lambda captures: free the frame first.
    if (handle) handle.destroy();
    rec->keepAlive.reset();
}

void Scheduler::Finished(const RecordPtr& rec) {
    rec->done = true;
    // Only cleared, not destroyed: FinalAwaiter has already destroyed the frame.
    rec->handle = {};
    rec->condition = nullptr;
    S().records.erase(rec->id);
    rec->keepAlive.reset();
}

void Scheduler::Post(std::function<void()> fn) {
    EnsureInstalled();
    S().posted.push_back({Time::frameCount(), std::move(fn)});
}

int Scheduler::RoutineCount() {
    int n = 0;
    for (auto& [id, rec] : S().records)
        if (!rec->isTask) ++n;
    return n;
}

void Scheduler::RunRoutinesPhase() {
    State& s = S();
    // Entries are stamped when pushed, so the queue is in frame order and checking the front is
    // enough. A callback posted during frame 11 carries 11 and stays queued until frame 12.
    const int64_t frame = Time::frameCount();
    // Finished async work first, in the order it finished; what finishes now waits for the next frame.
    while (!s.posted.empty() && s.posted.front().frame < frame) {
        auto fn = std::move(s.posted.front().fn);
        // Removed before it is called, since fn may itself post to the queue.
        s.posted.pop_front();
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Task continuation failed: ") + e.what());
        }
    }
    // Then the routines, in the order they were started.
    std::vector<RecordPtr> snapshot;
    // Routines can start or end others while they run. The copy keeps iteration valid and dropped
    // records alive, which the done check then skips; routines started during the loop are not in
    // it.
    snapshot.reserve(s.records.size());
    for (auto& [id, rec] : s.records) snapshot.push_back(rec);
    for (auto& rec : snapshot) {
        if (rec->done || rec->running) continue;
        if (!rec->owner.alive() || rec->stopRequested) {
            Drop(rec);
            continue;
        }
        if (!WaitIsOver(*rec, frame)) continue;
        if (rec->wait == WaitKind::EachFrame)
            RunStep(rec);
        else
            Resume(rec);
    }
}

void Scheduler::Reset() {
    State& s = S();
    s.posted.clear();
    // Freeing a frame can run destructors that stop other routines: drain until none is left.
    while (!s.records.empty()) {
        // A copy is needed, because Drop erases the map entry that a reference would point into.
        RecordPtr rec = s.records.begin()->second;
        Drop(rec);
    }
    // Destructors run while draining may have posted new callbacks.
    s.posted.clear();
}

}  // namespace engine::detail
