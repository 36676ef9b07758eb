/*
 * Carries host messages from sending threads to scene objects. Send puts a message in one locked
 * queue, and a hook in the Input phase takes the whole queue and hands the messages out one by
 * one. The hook and the reset handler are added once, by the first Install.
 */
#include "engine/host/HostMessages.h"

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/MessageReceiver.h"

namespace engine {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string arg;
};

struct State {
    std::mutex mutex;
    std::deque<Message> queue;
    bool installed = false;
};

State& S() {
    // Never destroyed: other threads may still reach it while the process exits.
    static State& s = *new State;
    return s;
}

void Deliver(const Message& m) {
    GameObject* obj = World::Get().FindByName(m.objectName);
    if (!obj) {
        Log::Warning("host message " + m.method + ": no active object named \"" + m.objectName + "\"");
        return;
    }
    // A copy: receivers may add or destroy components.
    std::vector<std::shared_ptr<Component>> components = obj->components();
    int delivered = 0;
    for (const auto& c : components) {
        // A receiver called earlier in this loop may have destroyed this one; the copied pointer
        // keeps it readable so it can be skipped.
        if (c->destroyed()) continue;
        if (auto* r = dynamic_cast<MessageReceiver*>(c.get())) {
            r->OnHostMessage(m.method, m.arg);
            ++delivered;
        }
    }
    if (delivered == 0)
        Log::Warning("host message " + m.method + ": object \"" + m.objectName + "\" has no receiver");
}

}  // namespace

void HostMessages::Install() {
    {
        std::lock_guard lock(S().mutex);
        if (S().installed) return;
        // Set before the hook is added, so a second caller returns above and the hook is not added
        // twice.
        S().installed = true;
    }
    Engine::AddHook(
        FramePhase::Input, [] { DeliverPending(); }, kHookPriority);
    Engine::AddResetHandler([] {
        std::lock_guard lock(S().mutex);
        S().queue.clear();
    });
}

void HostMessages::Send(const std::string& objectName, const std::string& method, const std::string& arg) {
    // Must come before the lock: Install takes the same mutex, which is not recursive.
    Install();
    std::lock_guard lock(S().mutex);
    S().queue.push_back(Message{objectName, method, arg});
}

size_t HostMessages::pendingCount() {
    std::lock_guard lock(S().mutex);
    return S().queue.size();
}

void HostMessages::DeliverPending() {
    std::deque<Message> now;
    {
        std::lock_guard lock(S().mutex);
        // Taking the queue out under the lock lets receivers call Send while the messages are
        // delivered without it.
        now.swap(S().queue);
    }
    for (const auto& m : now) Deliver(m);
}

}  // namespace engine
