/*
 * Declares the listener that brings a modal dialog's answer back to the callbacks of its
 * ShowModalParam.
 */
#pragma once
#include "sdk/bridge/BridgeRecords.h"
#include "sdk/bridge/TavikListenerProxy.h"

namespace tavik {

// "onSuccess(confirm)" answers {confirm, cancel = !confirm}, then complete; "onFail" as every listener.
class ShowModalListenerProxy : public TavikListenerProxy {
  public:
    static constexpr const char* kInterface = "com.tavik.sdk.listener.TavikShowModalListener";
    // Copies the callbacks, so the caller's param may be gone by the time the user answers.
    explicit ShowModalListenerProxy(const ShowModalParam& p)
        : TavikListenerProxy(kInterface), success_(p.success), fail_(p.fail), complete_(p.complete) {}

  protected:
    std::function<void()> Bind(const std::string& method, const engine::JavaArgs& args) override;

  private:
    // Each callback may be empty and is then skipped; complete still runs when success or fail is
    // not set.
    OnSuccess<ShowModalSuccessParam> success_;
    OnFail fail_;
    OnComplete complete_;
};

}  // namespace tavik
