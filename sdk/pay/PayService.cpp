/*
 * Wraps the caller's request in a new one whose callbacks also report analytics, then hands it to
 * PayBridge. A payment reports its start before the bridge call and its end or failure when the
 * answer arrives; success also updates the base pay counters and user properties. A consume
 * reports the delivery on success.
 */
#include "sdk/pay/PayService.h"

#include "sdk/analytics/EventType.h"
#include "sdk/analytics/ReportUtil.h"
#include "sdk/basics/BasicsProxy.h"
#include "sdk/pay/PayBridge.h"

namespace tavik {
namespace {

std::string Or(const OptText& t) { return t.value_or(std::string()); }

// Absent texts become empty ones in the event. The token is left out; the payment end adds it
// itself.
PurchaseEventParam OrderEvent(const OrderData& o) {
    PurchaseEventParam e;
    e.orderId = Or(o.orderId);
    e.price = o.price;
    e.currency = Or(o.currency);
    e.productId = Or(o.productId);
    return e;
}

}  // namespace

void PayService::Pay(const PayParam& caller) {
    PurchaseEventParam pull;
    pull.productId = Or(caller.productId);
    ReportUtil::TrackPurchasePull(&pull);

    PayParam p;
    p.productId = caller.productId;
    p.complete = caller.complete;
    p.success = [success = caller.success](const OrderData& order) {
        if (success) success(order);
        // Must precede the PayCount and PaySum reads below: a count of 1 marks a first purchase
        // only if this payment is already in it.
        BasicsProxy::AddPayData(order.price);
        auto end = OrderEvent(order);
        end.token = Or(order.token);
        end.first = BasicsProxy::PayCount() == 1;
        ReportUtil::TrackPurchaseEnd(&end);
        PropertyMap props = PropertyMap::object();
        props["pay_count"] = BasicsProxy::PayCount();
        props["pay_sum"] = BasicsProxy::PaySum();
        ReportUtil::ReportUserInfo(UserInfoType::SET, props);
    };
    p.fail = [fail = caller.fail, productId = caller.productId](const ErrorInfo& e) {
        PurchaseEventParam ev;
        ev.productId = Or(productId);
        ev.errCode = e.errCode;
        ev.errMsg = e.errMsg;
        ReportUtil::TrackPurchaseFail(&ev);
        if (fail) fail(e);
    };
    PayBridge::Pay(p);
}

void PayService::ConsumeOrder(const ConsumeParam& caller) {
    ConsumeParam p;
    p.orderId = caller.orderId;
    p.token = caller.token;
    p.productId = caller.productId;
    p.currency = caller.currency;
    p.price = caller.price;
    // The param's own fields win: a price of 0 with an order price of 4.99 sends 4.99, while a
    // price of 1.99 stays. An empty but set text is not replaced.
    if (const auto& o = caller.orderData) {
        if (!p.orderId) p.orderId = o->orderId;
        if (!p.token) p.token = o->token;
        if (!p.productId) p.productId = o->productId;
        if (!p.currency) p.currency = o->currency;
        if (p.price == 0) p.price = o->price;
    }
    p.fail = caller.fail;
    p.complete = caller.complete;
    p.success = [success = caller.success](const OrderData& order) {
        if (success) success(order);
        auto delivery = OrderEvent(order);
        ReportUtil::TrackPurchaseDelivery(&delivery);
    };
    PayBridge::ConsumeOrder(p);
}

}  // namespace tavik
