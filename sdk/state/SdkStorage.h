#pragma once
#include "sdk/bridge/BridgeBase.h"

namespace tavik {

// The bridge whose storage the SDK's state uses; fails with -1 before start-up made one.
BridgeBase& SdkStorage();

}  // namespace tavik
