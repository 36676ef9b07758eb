#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

struct DesktopMakerPaySettings {
    bool fails = false;  // every purchase request is refused
    // Product id -> price; a product not listed costs 1.0.
    Json products = Json::object();
};

// The payment side of the maker's Android SDK on the desktop: product prices, payments with fresh order
// ids and tokens, consumption, and the run's paid orders not yet consumed. Answers go straight to the
// listener proxies, which hand them to the main thread.
class DesktopMakerPay {
  public:
    explicit DesktopMakerPay(DesktopMakerPaySettings settings);
    ~DesktopMakerPay();
    DesktopMakerPay(const DesktopMakerPay&) = delete;
    DesktopMakerPay& operator=(const DesktopMakerPay&) = delete;

    struct Orders;

  private:
    std::shared_ptr<Orders> orders_;
    std::vector<int> tokens_;
};

}  // namespace engine
