#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/host/JavaProxy.h"
#include "sdk/core/ActionQueue.h"
#include "sdk/core/Callbacks.h"

namespace tavik {

// Base of the SDK's Java listeners. A call from the Java side (any thread) only captures its arguments in
// an action and puts it into the dispatcher's queue; the action builds the records and calls back on the
// main thread in the next dispatcher step.
class TavikListenerProxy : public engine::JavaProxy {
  public:
    explicit TavikListenerProxy(std::string interfaceName);

    void Invoke(const std::string& method, const std::vector<std::string>& args) override;
    void InvokeValues(const std::string& method, const engine::JavaArgs& args) override;

  protected:
    // The main-thread action for one Java call; empty for a method the listener does not know.
    virtual std::function<void()> Bind(const std::string& method, const engine::JavaArgs& args) = 0;
    // onFail(code, platformErrCode, platformErrMsg): fail with the Java SDK's code, then complete.
    static std::function<void()> BindFail(const engine::JavaArgs& args, OnFail fail, OnComplete complete);

  private:
    std::shared_ptr<ActionQueue> queue_;
};

}  // namespace tavik
