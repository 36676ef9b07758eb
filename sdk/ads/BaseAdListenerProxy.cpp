/*
 * Translates a Java listener call, chosen by method name, into a function that calls the matching
 * method of the unit's listener. Arguments are read while binding, so the returned function
 * carries plain values and a weak pointer to the unit.
 */
#include "sdk/ads/BaseAdListenerProxy.h"

namespace tavik {
namespace {

// Reads from index 1 on; index 0 is not used. Missing arguments count as empty values and a code
// that is no integer becomes -1. With 5 at index 1 and 20 at index 2, the code is 5 and the
// message starts with platformCode=20.
ErrorInfo PlatformError(const engine::JavaArgs& a) {
    auto at = [&](size_t i) { return i < a.size() ? a[i] : engine::JavaValue(); };
    int code = at(1).isInt() ? static_cast<int>(at(1).AsInt()) : -1;
    std::string platformCode = at(2).isInt() ? std::to_string(at(2).AsInt()) : at(2).ToText();
    return ErrorInfo(code, "platformCode=" + platformCode + ", platformMessage=" + at(3).ToText());
}

}  // namespace

std::function<void()> BaseAdListenerProxy::Bind(const std::string& method, const engine::JavaArgs& args) {
    auto unit = unit_;
    auto with = [unit](std::function<void(AdListener&)> fn) {
        return [unit, fn] {
            // Locked only when the function runs: a unit destroyed since binding is skipped, and a
            // live one is kept alive during the call.
            if (auto u = unit.lock()) fn(u->listener());
        };
    };
    if (method == "onLoadSuccess") return with([](AdListener& l) { l.OnLoadSuccess(); });
    if (method == "onLoadFail") return with([e = PlatformError(args)](AdListener& l) { l.OnLoadFail(e); });
    if (method == "onShowSuccess") return with([](AdListener& l) { l.OnShowSuccess(); });
    if (method == "onShowFail") return with([e = PlatformError(args)](AdListener& l) { l.OnShowFail(e); });
    if (method == "onClick") return with([](AdListener& l) { l.OnClick(); });
    if (method == "onClose") {
        // Only a boolean true at index 1 counts as rewarded; a missing or other value means false.
        bool rewarded = args.size() > 1 && args[1].isBool() && args[1].AsBool();
        return with([rewarded](AdListener& l) { l.OnClose(rewarded); });
    }
    if (method == "onAdRevenuePaid") {
        double revenue = args.size() > 1 && (args[1].isDouble() || args[1].isInt()) ? args[1].AsDouble() : 0;
        return with([revenue](AdListener& l) { l.OnAdRevenuePaid(revenue); });
    }
    if (method == "onResize" && banner_) {
        int w = args.size() > 1 && args[1].isInt() ? static_cast<int>(args[1].AsInt()) : 0;
        int h = args.size() > 2 && args[2].isInt() ? static_cast<int>(args[2].AsInt()) : 0;
        return with([w, h](AdListener& l) { l.OnResize(w, h); });
    }
    // Unknown names, and a resize for a unit that is no banner, give an empty function.
    return nullptr;
}

}  // namespace tavik
