#pragma once
#include <memory>

#include "sdk/ads/BaseAd.h"
#include "sdk/bridge/TavikListenerProxy.h"

namespace tavik {

// The Java ad listener of one unit: each Java call becomes a main-thread call of the unit's listener.
// A proxy whose unit is gone does nothing.
class BaseAdListenerProxy : public TavikListenerProxy {
  public:
    static constexpr const char* kBanner = "com.tavik.sdk.listener.TavikBannerAdListener";
    static constexpr const char* kInterstitial = "com.tavik.sdk.listener.TavikInterstitialAdListener";
    static constexpr const char* kRewarded = "com.tavik.sdk.listener.TavikRewardedVideoAdListener";

    BaseAdListenerProxy(std::string interfaceName, bool banner)
        : TavikListenerProxy(std::move(interfaceName)), banner_(banner) {}
    void SetUnit(std::weak_ptr<BaseAd> unit) { unit_ = std::move(unit); }

  protected:
    std::function<void()> Bind(const std::string& method, const engine::JavaArgs& args) override;

  private:
    std::weak_ptr<BaseAd> unit_;
    bool banner_;
};

}  // namespace tavik
