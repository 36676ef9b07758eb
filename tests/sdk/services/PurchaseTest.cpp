/*
 * Drives product queries, payments, open-order queries, consumption and restoring through the
 * Tavik facade, and checks what the caller hears and in which order. The caller's callbacks and
 * the analytics sink write into the same list, so one comparison fixes the order between them.
 * Start brings up the SDK and then the desktop services; the last test also registers its own Java
 * classes on the bridge to see the arguments that are sent. Without Start, the same calls show the
 * checks made before start-up.
 */
#include <gtest/gtest.h>

#include "SdkServerFixture.h"
#include "engine/host/DesktopMakerServices.h"
#include "engine/host/JavaBridge.h"
#include "engine/host/JavaObject.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/ReportUtil.h"
#include "sdk/basics/BasicsProxy.h"
#include "sdk/facade/Tavik.h"
#include "sdk/services/SdkServices.h"

using namespace tavik;

namespace {

// Keeps an absent text apart from an empty one in the expected strings.
std::string T(const OptText& t) { return t ? *t : "<absent>"; }

// Hears the purchase analytics.
class Heard : public IReport {
  public:
    // Only refers to the list, which has to outlive the sink; TearDown resets ReportUtil while the
    // fixture and its list still exist.
    explicit Heard(std::vector<std::string>& out) : out_(out) {}
    void TrackPurchasePull(const PurchaseEventParam& p) override { out_.push_back("pull " + p.productId); }
    void TrackPurchaseEnd(const PurchaseEventParam& p) override {
        out_.push_back("end " + p.orderId + " " + p.token + " first=" + std::to_string(p.first));
    }
    void TrackPurchaseDelivery(const PurchaseEventParam& p) override {
        out_.push_back("delivery " + p.orderId + " " + std::to_string(p.price));
    }
    void TrackPurchaseFail(const PurchaseEventParam& p) override {
        out_.push_back("fail event " + p.productId + " " + std::to_string(p.errCode));
    }
    void ReportUserInfo(const std::string& t, const PropertyMap& m) override {
        if (t == UserInfoType::SET) out_.push_back(t + " " + m.dump());
    }

  private:
    std::vector<std::string>& out_;
};

class Purchases : public SdkServerTest {
  protected:
    void SetUp() override {
        SdkServerTest::SetUp();
        ReportUtil::Reset();
        BasicsProxy::Reset();
        Kivora::AdManager::Reset();
        SdkServices::Reset();
    }
    void TearDown() override {
        // The registered lambdas refer to locals of the test body, which are gone by now, so they
        // leave the bridge before anything else is taken down.
        for (int t : tokens) engine::JavaBridge::Unregister(t);
        tokens.clear();
        services.reset();
        SdkServices::Reset();
        ReportUtil::Reset();
        BasicsProxy::Reset();
        Kivora::AdManager::Reset();
        SdkServerTest::TearDown();
    }
    void Start(bool fails = false) {
        SdkServices::Install();
        StartSdk();
        ASSERT_TRUE(Tavik::IsStarted());
        // Let the login and its base record arrive before the purchases are watched.
        ASSERT_TRUE(RunUntil([] { return BasicsProxy::initialized(); }, 10.0));
        Settle();
        // Added only after the login traffic has settled, so that calls starts with the purchase
        // events.
        ReportUtil::Reports().push_back(std::make_shared<Heard>(calls));
        engine::DesktopMakerServicesSettings s;
        s.pay.fails = fails;
        s.pay.products = {{"gem", 6.0}};
        services = std::make_unique<engine::DesktopMakerServices>(s);
    }
    // The callbacks capture the fixture and not p, so the param can be returned and copied freely.
    // Success is left unset because its signature differs between requests.
    template <class P>
    P Tracked() {
        P p;
        p.fail = [this](const ErrorInfo& e) {
            calls.push_back("fail " + std::to_string(e.errCode) + " " + e.errMsg);
        };
        p.complete = [this] { calls.push_back("complete"); };
        return p;
    }
    // Writes down the payment count at the moment of success, which shows whether the order was
    // counted before or after the caller heard of it. The order is also kept for a later
    // consumption.
    template <class P>
    P WithOrder() {
        auto p = Tracked<P>();
        p.success = [this](const OrderData& o) {
            order = o;
            calls.push_back("success " + T(o.orderId) + " count=" + std::to_string(BasicsProxy::PayCount()));
        };
        return p;
    }
    bool Answered() {
        return RunUntil([&] { return !calls.empty() && calls.back() == "complete"; }, 5.0);
    }
    std::unique_ptr<engine::DesktopMakerServices> services;
    std::vector<std::string> calls;
    std::vector<int> tokens;
    OrderData order;
};

// Argument checks come before the started check: bad arguments throw ErrorInfo to the caller,
// while good ones on an SDK that is not started answer through fail and complete.
TEST_F(Purchases, MissingArgumentsThrowAndValidRequestsFailBeforeStartUp) {
    QueryProductDetailParam emptyProduct;
    emptyProduct.productId = "";
    ConsumeParam noIds;
    // A product id alone does not identify a purchase: ConsumeOrder wants an order, an order id or
    // a token.
    noIds.productId = "gem";
    PayParam absentProduct;
    // Has to be cleared by hand, since PayParam starts with an empty text, which Pay lets through.
    absentProduct.productId = std::nullopt;
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* msg;
    } cases[] = {
        {"no detail param", [] { Tavik::QueryProductDetail(std::nullopt); }, "productId参数不能为空"},
        {"absent product id", [] { Tavik::QueryProductDetail(QueryProductDetailParam{}); },
         "productId参数不能为空"},
        {"empty product id", [&] { Tavik::QueryProductDetail(emptyProduct); }, "productId参数不能为空"},
        {"no order query", [] { Tavik::QueryFailOrder(std::nullopt); }, "参数为空"},
        {"no pay param", [] { Tavik::Pay(std::nullopt); }, "productId参数不能为空"},
        {"absent pay product", [&] { Tavik::Pay(absentProduct); }, "productId参数不能为空"},
        {"no consume param", [] { Tavik::ConsumeOrder(std::nullopt); }, "参数校验失败"},
        {"no order, id or token", [&] { Tavik::ConsumeOrder(noIds); }, "参数校验失败"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no throw";
        } catch (const ErrorInfo& e) {
            EXPECT_EQ(e.errCode, -1) << c.name;
            EXPECT_EQ(e.errMsg, c.msg) << c.name;
        }
    }
    EXPECT_TRUE(calls.empty());

    // Checked arguments, not started: fail -1, then complete, for each of the five.
    auto detail = Tracked<QueryProductDetailParam>();
    detail.productId = "gem";
    Tavik::QueryProductDetail(detail);
    Tavik::QueryFailOrder(Tracked<QueryOrderParam>());
    Tavik::Pay(Tracked<PayParam>());  // an empty product id passes the check
    auto consume = Tracked<ConsumeParam>();
    // An order left at its defaults passes the check, which asks for its presence and not its
    // contents.
    consume.orderData = OrderData{};
    Tavik::ConsumeOrder(consume);
    Tavik::RestoreOrder(Tracked<QueryOrderParam>());
    Tavik::RestoreOrder(std::nullopt);
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i) {
        expected.push_back("fail -1 sdk not initialized");
        expected.push_back("complete");
    }
    EXPECT_EQ(calls, expected);
}

TEST_F(Purchases, TheStandInPricesSellsListsAndConsumesOrders) {
    Start();
    // The price prints with six decimals, as in price 6.000000 CNY <absent>; the answer carries no
    // product id, whichever product was asked for.
    for (auto [product, price] : {std::pair{"gem", 6.0}, std::pair{"unlisted", 1.0}}) {
        calls.clear();
        auto q = Tracked<QueryProductDetailParam>();
        q.productId = product;
        q.success = [this](const QueryProductDetailData& d) {
            calls.push_back("price " + std::to_string(d.price) + " " + T(d.currency) + " " + T(d.productId));
        };
        Tavik::QueryProductDetail(q);
        ASSERT_TRUE(Answered()) << product;
        EXPECT_EQ(calls,
                  (std::vector<std::string>{"price " + std::to_string(price) + " CNY <absent>", "complete"}));
    }

    // The caller hears of the order before it is counted; the first payment is reported as the first.
    calls.clear();
    auto pay = WithOrder<TavikPayParam>();
    pay.productId = "gem";
    Tavik::Pay(pay);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(calls, (std::vector<std::string>{"pull gem", "success desktop-order-1 count=0",
                                               "end desktop-order-1 desktop-token-1 first=1",
                                               "user_set {\"pay_count\":1,\"pay_sum\":6.0}", "complete"}));
    EXPECT_EQ(T(order.token), "desktop-token-1");
    EXPECT_DOUBLE_EQ(order.price, 6.0);

    // Waits for complete before returning, since the success callback writes into a local list. A
    // failed wait is reported with EXPECT because ASSERT returns without a value and cannot stand
    // in a lambda that returns one.
    auto openOrders = [this] {
        calls.clear();
        std::vector<std::string> ids;
        auto q = Tracked<QueryOrderParam>();
        q.success = [&ids](const std::vector<OrderData>& list) {
            for (const auto& o : list) ids.push_back(T(o.orderId));
        };
        Tavik::QueryFailOrder(q);
        EXPECT_TRUE(Answered());
        return ids;
    };
    EXPECT_EQ(openOrders(), std::vector<std::string>{"desktop-order-1"});

    // Consumed from the order alone: its price goes along, and the delivery is reported.
    calls.clear();
    auto consume = WithOrder<TavikConsumeParam>();
    consume.orderData = order;
    Tavik::ConsumeOrder(consume);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(calls, (std::vector<std::string>{"success desktop-order-1 count=1",
                                               "delivery desktop-order-1 6.000000", "complete"}));
    EXPECT_TRUE(openOrders().empty());
    // Consuming adds no payment: the count is still the one from Pay.
    EXPECT_EQ(BasicsProxy::PayCount(), 1);
}

TEST_F(Purchases, RefusedRequestsReachFailInTheirListenersFormat) {
    Start(true);
    auto detail = Tracked<QueryProductDetailParam>();
    detail.productId = "gem";
    auto pay = WithOrder<PayParam>();
    pay.productId = "gem";
    auto consume = WithOrder<ConsumeParam>();
    consume.orderId = "o1";
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<std::string> heard;
    } cases[] = {
        {"detail",
         [&] { Tavik::QueryProductDetail(detail); },
         {"fail 1 code= 2, msg= desktop payment refused"}},
        {"orders",
         [&] { Tavik::QueryFailOrder(Tracked<QueryOrderParam>()); },
         {"fail 1 desktop payment refused"}},
        // The fail event goes before the caller's fail.
        {"pay",
         [&] { Tavik::Pay(pay); },
         {"pull gem", "fail event gem 1", "fail 1 2_desktop payment refused"}},
        {"consume", [&] { Tavik::ConsumeOrder(consume); }, {"fail 1 2_desktop payment refused"}},
        {"restore", [&] { Tavik::RestoreOrder(Tracked<QueryOrderParam>()); }, {"fail -1 不支持的平台"}},
    };
    for (auto& c : cases) {
        calls.clear();
        c.call();
        ASSERT_TRUE(Answered()) << c.name;
        c.heard.push_back("complete");
        EXPECT_EQ(calls, c.heard) << c.name;
    }
    EXPECT_EQ(BasicsProxy::PayCount(), 0);
}

TEST_F(Purchases, OnlyTheFieldsThePlatformTakesAreSent) {
    Start();
    std::vector<std::string> sent;
    // Angle brackets mark a value that is not a string, so that a null or a number cannot pass for
    // text. An empty string leaves just the space before it.
    auto text = [](const engine::JavaValue& v) {
        return v.isString() ? v.AsString() : "<" + v.ToText() + ">";
    };
    std::shared_ptr<engine::ScriptedJavaObject> builder;
    tokens.push_back(engine::JavaBridge::RegisterConstructor(
        "com.tavik.sdk.pay.TavikPayData$Builder", [&](const engine::JavaArgs&) {
            // Every construction puts a fresh object into the outer variable, so builder is the
            // one from the latest payment.
            builder = std::make_shared<engine::ScriptedJavaObject>("b");
            for (const char* m : {"setProductId", "setUserId"})
                builder->On(m, [&, m](const engine::JavaArgs& a) {
                    sent.push_back(m + (" " + text(a[0])));
                    return engine::JavaValue(builder);
                });
            // The pay handler below compares its third argument with this text, which proves that
            // the built object is what gets sent.
            builder->Returns("build", "data");
            return engine::JavaValue(builder);
        }));
    tokens.push_back(engine::JavaBridge::RegisterConstructor(
        "com.tavik.sdk.pay.TavikOrderData", [&](const engine::JavaArgs& a) {
            std::string line = "order";
            for (const auto& v : a) line += " " + (v.isDouble() ? std::to_string(v.AsDouble()) : text(v));
            sent.push_back(line);
            return engine::JavaValue(std::make_shared<engine::ScriptedJavaObject>("o"));
        }));
    for (const char* method : {"pay", "consumeOrder", "queryFailOrder"})
        tokens.push_back(engine::JavaBridge::RegisterValue(
            "com.tavik.sdk.TavikSdk", method, [&, method](const engine::JavaArgs& a) {
                sent.push_back(method + (" channel=" + text(a.at(1))));
                if (std::string(method) == "pay" && a.at(2).AsString() != "data")
                    throw engine::JavaException("no data");
                return engine::JavaValue();
            }));

    // Never the caller's user or channel; a product id left at its empty default goes as it is.
    PayParam pay;
    pay.userId = "u1";
    pay.channel = "store";
    Tavik::Pay(pay);
    EXPECT_EQ(sent, (std::vector<std::string>{"setProductId ", "setUserId ", "pay channel="}));
    EXPECT_TRUE(builder->released());

    // The param's own fields win over the order's; a price of 0 takes the order's.
    sent.clear();
    ConsumeParam consume;
    consume.channel = "store";
    consume.token = "t-own";
    // The token comes from the param, t-own over t-9, while the order id, product, price and
    // currency are not set there and come from the order.
    consume.orderData = OrderData{"o-9", "t-9", "gem", "CNY", 6.0};
    Tavik::ConsumeOrder(consume);
    EXPECT_EQ(sent, (std::vector<std::string>{"order o-9 t-own gem 6.000000 CNY", "consumeOrder channel="}));

    sent.clear();
    Tavik::QueryFailOrder(QueryOrderParam{});
    EXPECT_EQ(sent, std::vector<std::string>{"queryFailOrder channel="});

    // A Java failure while sending throws out, with the builder released.
    tokens.push_back(engine::JavaBridge::RegisterValue("com.tavik.sdk.TavikSdk", "pay",
                                                       [](const engine::JavaArgs&) -> engine::JavaValue {
                                                           throw engine::JavaException("java pay failed");
                                                       }));
    PayParam failing;
    EXPECT_THROW(Tavik::Pay(failing), engine::JavaException);
    // Checks a new builder, since this second Pay constructed its own before the exception.
    EXPECT_TRUE(builder->released());
}

}  // namespace
