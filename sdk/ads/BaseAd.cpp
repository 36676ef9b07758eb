/*
 * Passes commands to the platform's ad object and gathers its ad details through separate getter
 * calls. Without an ad object, commands do nothing and the details keep their defaults.
 */
#include "sdk/ads/BaseAd.h"

namespace tavik {

void BaseAd::Invoke(const char* method) {
    if (AD) AD->Call(method);
}

void BaseAd::Destroy() { Invoke("destroyAd"); }

AdInfo BaseAd::GetAdInfo() {
    AdInfo info;
    if (!AD) return info;
    auto text = [&](const char* m) {
        auto v = AD->Call(m);
        // An answer that is not a string counts as empty.
        return v.is_string() ? v.get<std::string>() : std::string();
    };
    info.network = text("getNetwork");
    info.source = text("getSource");
    auto revenue = AD->Call("getRevenue");
    info.revenue = revenue.is_number() ? revenue.get<double>() : 0;
    info.currency = text("getCurrency");
    info.placement = text("getPlacement");
    return info;
}

}  // namespace tavik
