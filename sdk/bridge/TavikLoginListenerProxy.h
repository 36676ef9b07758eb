#pragma once
#include "sdk/bridge/BridgeRecords.h"
#include "sdk/bridge/TavikListenerProxy.h"

namespace tavik {

// "onSuccess(result)" keeps the Java result; on the main thread its "getType" and "getUserId" make the
// LoginResult. "onFail" as every listener.
class TavikLoginListenerProxy : public TavikListenerProxy {
  public:
    static constexpr const char* kInterface = "com.tavik.sdk.listener.TavikLoginListener";
    explicit TavikLoginListenerProxy(const LoginParam& p)
        : TavikListenerProxy(kInterface), success_(p.success), fail_(p.fail), complete_(p.complete) {}

  protected:
    std::function<void()> Bind(const std::string& method, const engine::JavaArgs& args) override;

  private:
    OnSuccess<LoginResult> success_;
    OnFail fail_;
    OnComplete complete_;
};

}  // namespace tavik
