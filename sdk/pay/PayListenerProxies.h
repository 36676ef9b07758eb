#pragma once
#include "sdk/bridge/TavikListenerProxy.h"
#include "sdk/pay/PayRecords.h"

namespace tavik {

// The Java listeners of the purchase calls. Each keeps its request until the Java SDK answers; the
// records are read from the Java results on the main thread.
class QueryProductDetailListener : public TavikListenerProxy {
  public:
    static constexpr const char* kInterface = "com.tavik.sdk.pay.QueryProductDetailListener";
    explicit QueryProductDetailListener(QueryProductDetailParam p)
        : TavikListenerProxy(kInterface), param_(std::move(p)) {}

  protected:
    std::function<void()> Bind(const std::string& method, const engine::JavaArgs& args) override;

  private:
    QueryProductDetailParam param_;
};

class QueryOrderListenerProxy : public TavikListenerProxy {
  public:
    static constexpr const char* kInterface = "com.tavik.sdk.listener.TavikQueryOrderListener";
    explicit QueryOrderListenerProxy(QueryOrderParam p)
        : TavikListenerProxy(kInterface), param_(std::move(p)) {}

  protected:
    std::function<void()> Bind(const std::string& method, const engine::JavaArgs& args) override;

  private:
    QueryOrderParam param_;
};

// One order back, or a failure "<platform code>_<platform message>": the payment and consume listeners.
class OrderListenerProxy : public TavikListenerProxy {
  public:
    OrderListenerProxy(const char* interfaceName, OnSuccess<OrderData> success, OnFail fail,
                       OnComplete complete)
        : TavikListenerProxy(interfaceName),
          success_(std::move(success)),
          fail_(std::move(fail)),
          complete_(std::move(complete)) {}

  protected:
    std::function<void()> Bind(const std::string& method, const engine::JavaArgs& args) override;

  private:
    OnSuccess<OrderData> success_;
    OnFail fail_;
    OnComplete complete_;
};

class PayListenerProxy : public OrderListenerProxy {
  public:
    static constexpr const char* kInterface = "com.tavik.sdk.listener.TavikPayListener";
    explicit PayListenerProxy(const PayParam& p)
        : OrderListenerProxy(kInterface, p.success, p.fail, p.complete) {}
};

class ConsumeListenerProxy : public OrderListenerProxy {
  public:
    static constexpr const char* kInterface = "com.tavik.sdk.listener.TavikConsumeListener";
    explicit ConsumeListenerProxy(const ConsumeParam& p)
        : OrderListenerProxy(kInterface, p.success, p.fail, p.complete) {}
};

}  // namespace tavik
