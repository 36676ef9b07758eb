#include "sdk/pay/PayBridge.h"

#include "engine/host/JavaBridge.h"
#include "engine/host/JavaPlayer.h"
#include "sdk/pay/PayListenerProxies.h"

namespace tavik {
namespace {

using engine::JavaValue;

constexpr const char* kSdkClass = "com.tavik.sdk.TavikSdk";

JavaValue Text(const OptText& t) { return t ? JavaValue(*t) : JavaValue(); }
JavaValue Activity() {
    return engine::JavaBridge::GetStatic(engine::JavaPlayer::kClass, engine::JavaPlayer::kCurrentActivity);
}
JavaValue AsProxy(std::shared_ptr<engine::JavaProxy> p) { return JavaValue(std::move(p)); }

// Runs use(handle) and releases the handle afterwards, also when use throws.
template <class Use>
void WithHandle(const std::shared_ptr<engine::JavaObject>& handle, Use use) {
    if (!handle) throw engine::JavaException("java object not made");
    try {
        use(handle);
    } catch (...) {
        handle->Release();
        throw;
    }
    handle->Release();
}

}  // namespace

void PayBridge::QueryProductDetail(const QueryProductDetailParam& p) {
    auto proxy = std::make_shared<QueryProductDetailListener>(p);
    WithHandle(engine::JavaBridge::New("com.tavik.sdk.pay.QueryProductDetailParam"), [&](const auto& obj) {
        obj->Set("productId", Text(p.productId));
        obj->Set("channel", Text(p.channel));
        obj->Set("userId", Text(p.userId));
        engine::JavaBridge::Call(kSdkClass, "queryProductDetail",
                                 {Activity(), JavaValue(obj), AsProxy(proxy)});
    });
}

void PayBridge::QueryFailOrder(const QueryOrderParam& p) {
    auto proxy = std::make_shared<QueryOrderListenerProxy>(p);
    engine::JavaBridge::Call(kSdkClass, "queryFailOrder", {Activity(), Text(p.channel), AsProxy(proxy)});
}

void PayBridge::Pay(const PayParam& p) {
    auto proxy = std::make_shared<PayListenerProxy>(p);
    WithHandle(engine::JavaBridge::New("com.tavik.sdk.pay.TavikPayData$Builder"), [&](const auto& builder) {
        builder->Call("setProductId", {Text(p.productId)});
        builder->Call("setUserId", {Text(p.userId)});
        auto data = builder->Call("build");
        engine::JavaBridge::Call(kSdkClass, "pay", {Activity(), Text(p.channel), data, AsProxy(proxy)});
    });
}

void PayBridge::ConsumeOrder(const ConsumeParam& p) {
    auto proxy = std::make_shared<ConsumeListenerProxy>(p);
    auto order = engine::JavaBridge::New(
        "com.tavik.sdk.pay.TavikOrderData",
        {Text(p.orderId), Text(p.token), Text(p.productId), JavaValue(p.price), Text(p.currency)});
    WithHandle(order, [&](const auto& obj) {
        engine::JavaBridge::Call(kSdkClass, "consumeOrder",
                                 {Activity(), Text(p.channel), JavaValue(obj), AsProxy(proxy)});
    });
}

void PayBridge::RestoreOrder(const std::optional<QueryOrderParam>& p) {
    if (p) Fail(*p, ErrorInfo(-1, "不支持的平台"));
}

}  // namespace tavik
