/*
 * Hands out the bridge by reference, throwing rather than dereferencing a null pointer.
 */
#include "sdk/state/SdkStorage.h"

#include "sdk/bridge/GF.h"

namespace tavik {

BridgeBase& SdkStorage() {
    if (!GF::bridge) throw ErrorInfo(-1, "sdk not initialized");
    return *GF::bridge;
}

}  // namespace tavik
