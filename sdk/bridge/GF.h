#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "sdk/bridge/BridgeBase.h"
#include "sdk/core/TavikSdkDispatcher.h"

namespace tavik {

// The SDK's globals, empty until start-up: the platform prefix, the bridge and the dispatcher.
struct GF {
    static inline std::string pf;
    static inline std::shared_ptr<BridgeBase> bridge;
    static inline engine::Ref<TavikSdkDispatcher> agent;

    // The dispatcher's queue for callers on other threads (null before start-up).
    static std::shared_ptr<ActionQueue> Queue() {
        auto* a = agent.get();
        return a ? a->queue() : nullptr;
    }
    static void Reset() {
        pf.clear();
        bridge.reset();
        agent.reset();
    }
};

}  // namespace tavik
