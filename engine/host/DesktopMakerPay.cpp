/*
 * Registers scripted versions of a payment SDK's Java classes, so game code can query products,
 * pay, consume and look up open orders on a desktop without a real payment. The constructors build
 * parameter objects whose fields the static methods read back, and outcomes go to the caller's
 * proxy as onSuccess or onFail. A payment adds an order to the shared list, queryFailOrder reports
 * that list, and consumeOrder takes the order off it. Nothing is stored beyond memory.
 */
#include "engine/host/DesktopMakerPay.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/host/JavaBridge.h"
#include "engine/host/JavaObject.h"
#include "engine/host/JavaProxy.h"

namespace engine {

// Shared by the registered handlers through their own shared_ptr, so it lives as long as any of
// them. The mutex guards both the counter and the list.
struct DesktopMakerPay::Orders {
    struct Order {
        std::string orderId, token, productId;
        double price = 0;
    };
    std::mutex mutex;
    int next = 0;
    std::vector<Order> unconsumed;
};

namespace {

constexpr const char* kSdkClass = "com.tavik.sdk.TavikSdk";
constexpr const char* kCurrency = "CNY";

// A missing argument reads as an empty JavaValue, so handlers can be called with too few arguments
// without an index check of their own.
JavaValue At(const JavaArgs& a, size_t i) { return i < a.size() ? a[i] : JavaValue(); }
std::string TextAt(const JavaArgs& a, size_t i) { return At(a, i).isString() ? At(a, i).AsString() : ""; }
// Null when the argument is absent or not a proxy; handlers then do their work without reporting
// it.
JavaValue::Proxy ProxyAt(const JavaArgs& a, size_t i) {
    return At(a, i).isProxy() ? At(a, i).AsProxy() : nullptr;
}

std::shared_ptr<JavaObject> OrderObject(const DesktopMakerPay::Orders::Order& o) {
    auto obj = std::make_shared<ScriptedJavaObject>("com.tavik.sdk.pay.TavikOrderData");
    obj->Returns("getOrderId", o.orderId)
        .Returns("getToken", o.token)
        .Returns("getProductId", o.productId)
        .Returns("getCurrency", kCurrency)
        .Returns("getPrice", o.price);
    return obj;
}

double PriceOf(const Json& products, const std::string& productId) {
    auto it = products.find(productId);
    // An unknown product or a price that is not a number costs 1.0, so a payment works without a
    // configured product list.
    return it != products.end() && it->is_number() ? it->get<double>() : 1.0;
}

// Refuses the request when the stand-in is set to fail; true when it did.
bool Refused(bool fails, const JavaValue::Proxy& proxy, const char* what) {
    if (!fails) return false;
    Log::Info(std::string("desktop maker sdk: ") + what + " refused");
    if (proxy) proxy->InvokeValues("onFail", {1, 2, "desktop payment refused"});
    return true;
}

}  // namespace

DesktopMakerPay::DesktopMakerPay(DesktopMakerPaySettings settings) : orders_(std::make_shared<Orders>()) {
    const bool fails = settings.fails;
    // Anything but a JSON object is replaced by an empty one, which sends every lookup to the
    // default price.
    const Json products = settings.products.is_object() ? settings.products : Json::object();
    auto orders = orders_;
    tokens_.push_back(
        JavaBridge::RegisterConstructor("com.tavik.sdk.pay.QueryProductDetailParam", [](const JavaArgs&) {
            return JavaValue(
                std::make_shared<ScriptedJavaObject>("com.tavik.sdk.pay.QueryProductDetailParam"));
        }));
    tokens_.push_back(
        JavaBridge::RegisterConstructor("com.tavik.sdk.pay.TavikPayData$Builder", [](const JavaArgs&) {
            auto builder = std::make_shared<ScriptedJavaObject>("com.tavik.sdk.pay.TavikPayData$Builder");
            auto data = std::make_shared<ScriptedJavaObject>("com.tavik.sdk.pay.TavikPayData");
            // Weak, because the builder owns the setters below; a strong reference in them would
            // form a cycle and never be freed.
            std::weak_ptr<ScriptedJavaObject> self = builder;
            for (auto [setter, field] :
                 {std::pair{"setProductId", "productId"}, std::pair{"setUserId", "userId"}})
                builder->On(setter, [data, self, field = std::string(field)](const JavaArgs& a) {
                    // The data object is shared by the setters and build. Calling setProductId
                    // with "p1" stores "p1" under productId, the name pay reads later.
                    data->SetField(field, At(a, 0));
                    // Returns the builder itself, so calls can be chained.
                    return JavaValue(std::static_pointer_cast<JavaObject>(self.lock()));
                });
            // Hands out the same data object on each call, so setters used after build still
            // change it.
            builder->On("build", [data](const JavaArgs&) { return JavaValue(data); });
            return JavaValue(builder);
        }));
    tokens_.push_back(
        JavaBridge::RegisterConstructor("com.tavik.sdk.pay.TavikOrderData", [](const JavaArgs& a) {
            // Arguments are order id, token, product id and price. Only a double is taken as the
            // price; anything else gives 0.
            return JavaValue(OrderObject(
                {TextAt(a, 0), TextAt(a, 1), TextAt(a, 2), At(a, 3).isDouble() ? At(a, 3).AsDouble() : 0}));
        }));
    tokens_.push_back(
        JavaBridge::RegisterValue(kSdkClass, "queryProductDetail", [fails, products](const JavaArgs& a) {
            auto proxy = ProxyAt(a, 2);
            if (Refused(fails, proxy, "product query")) return JavaValue();
            auto query = At(a, 1).AsObject();
            // Without a query object the id is empty, and the query still succeeds with whatever
            // price that id finds.
            const auto id = query ? query->Get("productId").ToText() : std::string();
            auto detail = std::make_shared<ScriptedJavaObject>("com.tavik.sdk.pay.ProductDetail");
            detail->SetField("currency", kCurrency).SetField("price", PriceOf(products, id));
            Log::Info("desktop maker sdk: product " + id + " queried");
            if (proxy)
                proxy->InvokeValues("onSuccess", {JavaValue(std::static_pointer_cast<JavaObject>(detail))});
            return JavaValue();
        }));
    tokens_.push_back(
        JavaBridge::RegisterValue(kSdkClass, "pay", [fails, products, orders](const JavaArgs& a) {
            auto proxy = ProxyAt(a, 3);
            // Refused before the counter moves, so a failed payment uses up no order number and
            // leaves no open order.
            if (Refused(fails, proxy, "payment")) return JavaValue();
            auto data = At(a, 2).AsObject();
            const std::string productId = data ? data->Get("productId").ToText() : std::string();
            Orders::Order o;
            {
                std::lock_guard lock(orders->mutex);
                // Counts from 1 and numbers order and token alike: the first payment gives
                // desktop-order-1 and desktop-token-1.
                const int n = ++orders->next;
                o = {"desktop-order-" + std::to_string(n), "desktop-token-" + std::to_string(n), productId,
                     PriceOf(products, productId)};
                // The order stays here until consumeOrder names its id, even when no proxy was
                // given to hear about it.
                orders->unconsumed.push_back(o);
            }
            Log::Info("desktop maker sdk: paid " + o.orderId + " for " + productId);
            // Runs outside the lock, so a callback may go straight on to consumeOrder, which takes
            // the same mutex.
            if (proxy) proxy->InvokeValues("onSuccess", {JavaValue(OrderObject(o))});
            return JavaValue();
        }));
    tokens_.push_back(
        JavaBridge::RegisterValue(kSdkClass, "consumeOrder", [fails, orders](const JavaArgs& a) {
            auto proxy = ProxyAt(a, 3);
            if (Refused(fails, proxy, "consume")) return JavaValue();
            // The caller releases its order handle once the call returns: answer with the SDK's own copy.
            auto given = At(a, 2).AsObject();
            Orders::Order o;
            if (given) {
                // Reads through the getters, so any object that answers them will do, including
                // one built by the TavikOrderData constructor. A getter that does not return a
                // string gives empty text.
                auto text = [&](const char* getter) {
                    auto v = given->Call(getter);
                    return v.isString() ? v.AsString() : std::string();
                };
                auto price = given->Call("getPrice");
                o = {text("getOrderId"), text("getToken"), text("getProductId"),
                     price.isDouble() || price.isInt() ? price.AsDouble() : 0};
            }
            const auto id = o.orderId;
            {
                std::lock_guard lock(orders->mutex);
                // An id that is not in the list removes nothing, and the call still reports
                // success.
                std::erase_if(orders->unconsumed, [&](const Orders::Order& u) { return u.orderId == id; });
            }
            Log::Info("desktop maker sdk: consumed " + id);
            if (proxy) proxy->InvokeValues("onSuccess", {JavaValue(OrderObject(o))});
            return JavaValue();
        }));
    tokens_.push_back(
        JavaBridge::RegisterValue(kSdkClass, "queryFailOrder", [fails, orders](const JavaArgs& a) {
            auto proxy = ProxyAt(a, 2);
            if (Refused(fails, proxy, "order query")) return JavaValue();
            std::vector<Orders::Order> open;
            {
                std::lock_guard lock(orders->mutex);
                // A snapshot: payments or consumes made later do not change the list already
                // handed out.
                open = orders->unconsumed;
            }
            auto list = std::make_shared<ScriptedJavaObject>("java.util.ArrayList");
            list->Returns("size", static_cast<int64_t>(open.size()));
            list->On("get", [open](const JavaArgs& g) {
                // A missing or non-integer index becomes -1 and raises the same exception as one
                // past the end; with two orders, 0 and 1 are valid.
                const auto i = At(g, 0).isInt() ? At(g, 0).AsInt() : -1;
                if (i < 0 || i >= static_cast<int64_t>(open.size()))
                    throw JavaException("index out of range");
                // Builds a new order object for each call, so releasing one handle does not touch
                // the others.
                return JavaValue(OrderObject(open[static_cast<size_t>(i)]));
            });
            if (proxy)
                proxy->InvokeValues("onSuccess", {JavaValue(std::static_pointer_cast<JavaObject>(list))});
            return JavaValue();
        }));
}

DesktopMakerPay::~DesktopMakerPay() {
    for (int t : tokens_) JavaBridge::Unregister(t);
}

}  // namespace engine
