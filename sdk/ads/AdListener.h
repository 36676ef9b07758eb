#pragma once
#include "sdk/core/Callbacks.h"
#include "sdk/core/ErrorInfo.h"

namespace tavik {

// The callbacks a listener proxy hands a unit on the main thread.
class AdListener {
  public:
    virtual ~AdListener() = default;
    virtual void OnAdRevenuePaid(double) {}
    virtual void OnClick() {}
    virtual void OnClose(bool) {}
    virtual void OnLoadFail(const ErrorInfo&) {}
    virtual void OnLoadSuccess() {}
    virtual void OnResize(int, int) {}
    virtual void OnShowFail(const ErrorInfo&) {}
    virtual void OnShowSuccess() {}
};

}  // namespace tavik
