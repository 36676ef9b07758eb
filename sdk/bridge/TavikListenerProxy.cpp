/*
 * Moves Java callbacks onto the main thread: a call is bound to an action on the calling thread,
 * and the action waits in the dispatcher's queue until it is drained.
 */
#include "sdk/bridge/TavikListenerProxy.h"

#include "engine/core/Log.h"
#include "sdk/bridge/GF.h"

namespace tavik {

// The queue is taken once, here. A proxy made before start-up has none and drops its calls even if
// a dispatcher appears later.
TavikListenerProxy::TavikListenerProxy(std::string interfaceName)
    : engine::JavaProxy(std::move(interfaceName)), queue_(GF::Queue()) {}

// Wraps text arguments as Java values so both entry points share one path.
void TavikListenerProxy::Invoke(const std::string& method, const std::vector<std::string>& args) {
    InvokeValues(method, engine::JavaArgs(args.begin(), args.end()));
}

void TavikListenerProxy::InvokeValues(const std::string& method, const engine::JavaArgs& args) {
    auto action = Bind(method, args);
    if (!action) {
        engine::Log::Warning("[Tavik SDK] " + interfaceName() + " has no method " + method);
        return;
    }
    if (!queue_) {
        engine::Log::Warning("[Tavik SDK] " + interfaceName() + "." + method + " dropped: no dispatcher");
        return;
    }
    // Blocks while another thread is draining the queue.
    queue_->Push(std::move(action));
}

std::function<void()> TavikListenerProxy::BindFail(const engine::JavaArgs& args, OnFail fail,
                                                   OnComplete complete) {
    return [args, fail = std::move(fail), complete = std::move(complete)] {
        ErrorInfo e;
        try {
            // A missing first argument makes at() throw, which becomes error -1 below; the two
            // platform texts are optional and stay blank. For example (7, "12", "busy") gives code
            // 7 and "platformErrCode=12, platformErrMsg=busy".
            e.errCode = static_cast<int>(args.at(0).AsInt());
            const auto platformCode = args.size() > 1 ? args[1].ToText() : "";
            const auto platformMsg = args.size() > 2 ? args[2].ToText() : "";
            e.errMsg = "platformErrCode=" + platformCode + ", platformErrMsg=" + platformMsg;
        } catch (const std::exception& ex) {
            e = ErrorInfo(-1, std::string("bad platform failure: ") + ex.what());
        }
        if (fail) fail(e);
        if (complete) complete();
    };
}

}  // namespace tavik
