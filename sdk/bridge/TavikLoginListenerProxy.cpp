/*
 * Reads the login result on the main thread and reports it as a success or, when it cannot be
 * read, as a failure.
 */
#include "sdk/bridge/TavikLoginListenerProxy.h"

#include "engine/host/JavaObject.h"

namespace tavik {

std::function<void()> TavikLoginListenerProxy::Bind(const std::string& method, const engine::JavaArgs& args) {
    if (method == "onFail") return BindFail(args, fail_, complete_);
    if (method != "onSuccess") return {};
    return [args, s = success_, f = fail_, c = complete_] {
        LoginResult r;
        try {
            auto result = args.at(0).AsObject();
            // A null result and a missing argument end in the same catch: fail with -1, then
            // complete, and a return that keeps success from running as well.
            if (!result) throw engine::JavaException("login result is null");
            r.pf = result->Call("getType").AsString();
            r.code = result->Call("getUserId").AsString();
        } catch (const std::exception& e) {
            if (f) f(ErrorInfo(-1, std::string("平台登录结果无效: ") + e.what()));
            if (c) c();
            return;
        }
        // Outside the try, so an exception from the success callback is not reported as a failed
        // login.
        if (s) s(r);
        if (c) c();
    };
}

}  // namespace tavik
