#pragma once
#include <memory>

#include "sdk/ads/BannerAd.h"
#include "sdk/ads/VideoAd.h"

namespace tavik {

// The platform bridge's unit creation: a slot built by the Java slot builder (released afterwards, also
// when a call fails), the unit's listener proxy, and the Java SDK's create call. No unit when the Java
// SDK made no ad object.
class AdUnitFactory {
  public:
    static std::shared_ptr<BannerAd> CreateBannerAd(const BannerAdParam& param);
    static std::shared_ptr<InterstitialAd> CreateInterstitialAd(const InterstitialAdParam& param);
    static std::shared_ptr<RewardedVideoAd> CreateRewardedVideoAd(const RewardedVideoAdParam& param);
};

}  // namespace tavik
