/*
 * Declares the listener that turns the user's answer to the privacy dialog into a success or a
 * failure callback.
 */
#pragma once
#include "sdk/bridge/TavikListenerProxy.h"

namespace tavik {

// "onAgree" runs success; "onDisagree" fails with -1 "用户不同意隐私协议". No complete.
class PrivacyPolicyListenerProxy : public TavikListenerProxy {
  public:
    // The Java interface this proxy stands for; the name also appears in the base class's
    // warnings.
    static constexpr const char* kInterface = "com.tavik.sdk.listener.TavikPrivacyPolicyListener";
    PrivacyPolicyListenerProxy(Action success, OnFail fail)
        : TavikListenerProxy(kInterface), success_(std::move(success)), fail_(std::move(fail)) {}

  protected:
    std::function<void()> Bind(const std::string& method, const engine::JavaArgs& args) override;

  private:
    // Either callback may be empty; the bound action checks before calling.
    Action success_;
    OnFail fail_;
};

}  // namespace tavik
