/*
 * Declares one listener class that serves several Java interfaces of the same shape, chosen by the
 * name passed in.
 */
#pragma once
#include "sdk/bridge/TavikListenerProxy.h"

namespace tavik {

// A listener whose "onSuccess()" carries nothing: the rating prompt and the store page.
class SimpleListenerProxy : public TavikListenerProxy {
  public:
    // Pass one of these names to the constructor. Bind treats them alike, so another interface
    // fits only if it answers with onSuccess and onFail in the same form.
    static constexpr const char* kAppReview = "com.tavik.sdk.listener.TavikAppReviewListener";
    static constexpr const char* kGotoStore = "com.tavik.sdk.listener.TavikGotoStoreListener";
    SimpleListenerProxy(std::string interfaceName, Action success, OnFail fail, OnComplete complete)
        : TavikListenerProxy(std::move(interfaceName)),
          success_(std::move(success)),
          fail_(std::move(fail)),
          complete_(std::move(complete)) {}

  protected:
    std::function<void()> Bind(const std::string& method, const engine::JavaArgs& args) override;

  private:
    // Any of the three may be empty; complete runs after success or fail, whichever was called.
    Action success_;
    OnFail fail_;
    OnComplete complete_;
};

}  // namespace tavik
