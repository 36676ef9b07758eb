/*
 * Binds a success without a result, and leaves failures to the shared BindFail.
 */
#include "sdk/bridge/SimpleListenerProxy.h"

namespace tavik {

std::function<void()> SimpleListenerProxy::Bind(const std::string& method, const engine::JavaArgs& args) {
    if (method == "onFail") return BindFail(args, fail_, complete_);
    if (method != "onSuccess") return {};
    // Captures copies and not the proxy, so the queued action can outlive it.
    return [s = success_, c = complete_] {
        if (s) s();
        if (c) c();
    };
}

}  // namespace tavik
