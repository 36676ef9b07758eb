#pragma once
#include <functional>

#include "sdk/facade/SdkRecords.h"

namespace tavik {

using OnFail = std::function<void(const ErrorInfo&)>;
using OnComplete = std::function<void()>;
using Action = std::function<void()>;

}  // namespace tavik
