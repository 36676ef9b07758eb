/*
 * Turns the modal's Java answer into a confirm or cancel record on the main thread.
 */
#include "sdk/bridge/ShowModalListenerProxy.h"

namespace tavik {

std::function<void()> ShowModalListenerProxy::Bind(const std::string& method, const engine::JavaArgs& args) {
    if (method == "onFail") return BindFail(args, fail_, complete_);
    if (method != "onSuccess") return {};
    return [args, s = success_, c = complete_] {
        ShowModalSuccessParam r;
        // A real bool is used as it is; any other value confirms only if its text is "true". So
        // "true" confirms, while "1" or a call without arguments counts as cancel.
        r.confirm = !args.empty() && args[0].isBool() ? args[0].AsBool()
                                                      : (!args.empty() && args[0].ToText() == "true");
        r.cancel = !r.confirm;
        if (s) s(r);
        if (c) c();
    };
}

}  // namespace tavik
