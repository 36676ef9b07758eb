/*
 * Maps the two answers of the privacy dialog to actions that hold copies of the callbacks, so they
 * do not depend on the proxy's lifetime.
 */
#include "sdk/bridge/PrivacyPolicyListenerProxy.h"

namespace tavik {

std::function<void()> PrivacyPolicyListenerProxy::Bind(const std::string& method, const engine::JavaArgs&) {
    if (method == "onAgree")
        return [s = success_] {
            if (s) s();
        };
    if (method == "onDisagree")
        return [f = fail_] {
            if (f) f(ErrorInfo(-1, "用户不同意隐私协议"));
        };
    // An empty action makes the base class log the method as unknown.
    return {};
}

}  // namespace tavik
