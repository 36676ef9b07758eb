/*
 * Creates the three kinds of ad unit through the Java SDK. Each public method supplies its create
 * method, listener interface, slot setters and a function that wraps the Java ad, and the shared
 * template runs them in a fixed order. The slot is built first, then the ad is requested with a
 * listener proxy, and last the proxy is tied to the finished unit.
 */
#include "sdk/ads/AdUnitFactory.h"

#include "engine/host/JavaBridge.h"
#include "engine/host/JavaPlayer.h"
#include "sdk/ads/BaseAdListenerProxy.h"
#include "sdk/ads/JavaAdObject.h"

namespace tavik {
namespace {

constexpr const char* kSlotBuilder = "com.tavik.sdk.ad.TavikAdSlot$Builder";
constexpr const char* kSdkClass = "com.tavik.sdk.TavikSdk";

// Builds the slot with the given setter calls, then asks the Java SDK for the ad.
template <class Unit, class Make>
std::shared_ptr<Unit> Create(const char* createMethod, const char* listener, bool banner,
                             const std::vector<std::pair<const char*, engine::JavaValue>>& setters,
                             Make make) {
    auto builder = engine::JavaBridge::New(kSlotBuilder);
    engine::JavaValue slot;
    try {
        // Setters run in the order listed, each with one argument, and all must run before build.
        for (const auto& [name, value] : setters) builder->Call(name, {value});
        slot = builder->Call("build");
    } catch (...) {
        // The builder handle is released on this path too, and the exception then goes on to the
        // caller.
        builder->Release();
        throw;
    }
    builder->Release();
    // The proxy has to exist before the ad because the create call takes it as an argument. It has
    // no unit yet, so a Java call bound before SetUnit does nothing.
    auto proxy = std::make_shared<BaseAdListenerProxy>(listener, banner);
    auto act =
        engine::JavaBridge::GetStatic(engine::JavaPlayer::kClass, engine::JavaPlayer::kCurrentActivity);
    auto ad = engine::JavaBridge::Call(kSdkClass, createMethod,
                                       {act, slot, std::static_pointer_cast<engine::JavaProxy>(proxy)});
    // Both an answer that is no object and an empty object handle end here, so the caller must
    // check for a null unit.
    if (!ad.isObject() || !ad.AsObject()) return nullptr;
    std::shared_ptr<Unit> unit = make(std::make_shared<JavaAdObject>(ad.AsObject()));
    // The proxy keeps only a weak pointer, so the caller's shared pointer decides how long the
    // unit lives.
    proxy->SetUnit(unit);
    return unit;
}

}  // namespace

std::shared_ptr<BannerAd> AdUnitFactory::CreateBannerAd(const BannerAdParam& p) {
    // The style is dereferenced here, so it must not be null. The unit keeps the same style
    // object, which is why a later set_top on it moves the banner.
    const auto& s = *p.style;
    return Create<BannerAd>(
        "createBannerAd", BaseAdListenerProxy::kBanner, true,
        {{"setAdUnitId", p.adUnitId},
         {"setTop", s.top()},
         {"setLeft", s.left},
         {"setWidth", s.width},
         {"setHeight", s.height},
         {"setTimeout", p.timeout}},
        [&](std::shared_ptr<AdObject> ad) { return std::make_shared<BannerAd>(ad, p.style); });
}

std::shared_ptr<InterstitialAd> AdUnitFactory::CreateInterstitialAd(const InterstitialAdParam& p) {
    return Create<InterstitialAd>(
        "createInterstitialAd", BaseAdListenerProxy::kInterstitial, false,
        {{"setAdUnitId", p.adUnitId}, {"setTimeout", p.timeout}},
        [](std::shared_ptr<AdObject> ad) { return std::make_shared<InterstitialAd>(ad); });
}

std::shared_ptr<RewardedVideoAd> AdUnitFactory::CreateRewardedVideoAd(const RewardedVideoAdParam& p) {
    return Create<RewardedVideoAd>(
        "createRewardedVideoAd", BaseAdListenerProxy::kRewarded, false,
        {{"setAdUnitId", p.adUnitId}, {"setUserId", p.userId}, {"setTimeout", p.timeout}},
        [](std::shared_ptr<AdObject> ad) { return std::make_shared<RewardedVideoAd>(ad); });
}

}  // namespace tavik
