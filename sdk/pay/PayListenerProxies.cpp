/*
 * Turns the answers of the Java purchase listeners into calls on the request's callbacks. Bind
 * picks the outcome by the Java method name and returns a closure holding the callbacks with the
 * raw result or the failure fields; a result object is read when that closure runs. Success
 * closures go through Answer, which turns an unreadable record into a failure. A method name other
 * than onSuccess or onFail gives back an empty function.
 */
#include "sdk/pay/PayListenerProxies.h"

#include "engine/host/JavaObject.h"
#include "sdk/core/Logger.h"

namespace tavik {
namespace {

using engine::JavaArgs;
using engine::JavaValue;

// A listener call with too few arguments yields an empty JavaValue here, not an out-of-range read.
JavaValue At(const JavaArgs& a, size_t i) { return i < a.size() ? a[i] : JavaValue(); }

OptText TextOf(const JavaValue& v) {
    if (v.isString()) return v.AsString();
    return std::nullopt;
}
double NumberOf(const JavaValue& v) { return v.isDouble() || v.isInt() ? v.AsDouble() : 0; }

// A missing order object throws, which Answer reports as a failure. A getter that returns
// something other than text leaves its field absent, and a price that is not a number becomes 0.
OrderData ReadOrder(const JavaValue& v) {
    auto o = v.AsObject();
    if (!o) throw engine::JavaException("no order object");
    OrderData d;
    d.orderId = TextOf(o->Call("getOrderId"));
    d.token = TextOf(o->Call("getToken"));
    d.productId = TextOf(o->Call("getProductId"));
    d.currency = TextOf(o->Call("getCurrency"));
    d.price = NumberOf(o->Call("getPrice"));
    return d;
}

struct PlatformFailure {
    int code = -1;
    std::string platformCode;
    std::string platformMsg;
};
// Expects code, platform code and platform message in that order; a first argument that is not an
// int leaves the code at -1.
PlatformFailure ReadFailure(const JavaArgs& a) {
    PlatformFailure f;
    if (At(a, 0).isInt()) f.code = static_cast<int>(At(a, 0).AsInt());
    f.platformCode = At(a, 1).ToText();
    f.platformMsg = At(a, 2).ToText();
    return f;
}

// Reads a Java result, then answers; a result that cannot be read fails the request instead of
// escaping the dispatcher.
template <class T, class Read>
void Answer(Read read, const OnSuccess<T>& success, const OnFail& fail, const OnComplete& complete) {
    // Held outside the try so that success runs after it: an exception from the caller's callback
    // is not taken for an unreadable result and does not also trigger fail.
    std::optional<T> value;
    try {
        value = read();
    } catch (const std::exception& e) {
        if (fail) fail(ErrorInfo(-1, std::string("bad platform result: ") + e.what()));
    }
    if (value && success) success(*value);
    if (complete) complete();
}

}  // namespace

std::function<void()> QueryProductDetailListener::Bind(const std::string& method, const JavaArgs& args) {
    // The closures capture this copy, so they do not need the proxy to exist when they run.
    auto p = param_;
    if (method == "onSuccess")
        return [p, result = At(args, 0)] {
            Answer(
                [&] {
                    auto o = result.AsObject();
                    if (!o) throw engine::JavaException("no product detail");
                    QueryProductDetailData d;
                    // The detail is read through fields with Get, while orders go through getter
                    // methods.
                    d.currency = TextOf(o->Get("currency"));
                    d.price = NumberOf(o->Get("price"));
                    return d;
                },
                p.success, p.fail, p.complete);
        };
    if (method == "onFail")
        return [p, f = ReadFailure(args)] {
            Logger::Error("查询订单详情失败：code= " + std::to_string(f.code) +
                          " platformErrCode= " + f.platformCode + " platformErrMsg=" + f.platformMsg);
            if (p.fail) p.fail(ErrorInfo(f.code, "code= " + f.platformCode + ", msg= " + f.platformMsg));
            if (p.complete) p.complete();
        };
    return nullptr;
}

std::function<void()> QueryOrderListenerProxy::Bind(const std::string& method, const JavaArgs& args) {
    auto p = param_;
    if (method == "onSuccess")
        return [p, result = At(args, 0)] {
            Answer(
                [&] {
                    auto list = result.AsObject();
                    if (!list) throw engine::JavaException("no order list");
                    std::vector<OrderData> orders;
                    // One unreadable order throws out of the loop, so the caller gets a failure
                    // and not a shortened list.
                    const auto n = list->Call("size").AsInt();
                    for (int64_t i = 0; i < n; ++i) orders.push_back(ReadOrder(list->Call("get", {i})));
                    return orders;
                },
                p.success, p.fail, p.complete);
        };
    if (method == "onFail")
        return [p, f = ReadFailure(args)] {
            Logger::Error("查询订单失败：code= " + std::to_string(f.code) +
                          " platformErrCode= " + f.platformCode + " platformErrMsg=" + f.platformMsg);
            if (p.fail) p.fail(ErrorInfo(f.code, f.platformMsg));
            if (p.complete) p.complete();
        };
    return nullptr;
}

std::function<void()> OrderListenerProxy::Bind(const std::string& method, const JavaArgs& args) {
    // Local copies make [=] capture the callbacks themselves instead of this.
    auto success = success_;
    auto fail = fail_;
    auto complete = complete_;
    if (method == "onSuccess")
        return
            [=, result = At(args, 0)] { Answer([&] { return ReadOrder(result); }, success, fail, complete); };
    if (method == "onFail")
        return [=, f = ReadFailure(args)] {
            if (fail) fail(ErrorInfo(f.code, f.platformCode + "_" + f.platformMsg));
            if (complete) complete();
        };
    return nullptr;
}

}  // namespace tavik
