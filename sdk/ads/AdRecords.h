/*
 * Holds the plain records that ad calls take and give back. Requests extend AdParam, which carries
 * the unit id and the time-out, and the video show requests add their callbacks. AdStyle alone has
 * behaviour, because setting its top can reach a live ad.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/AdObject.h"
#include "sdk/core/Callbacks.h"
#include "sdk/core/ErrorInfo.h"

namespace tavik {

struct AdSize {
    int height = 0;
    int width = 0;
};

struct AdInfo {
    std::string currency;
    std::string network;
    std::string placement;
    double revenue = 0;
    std::string source;
};

// A banner's placement. Once bound to a live ad, a new top moves it at once.
class AdStyle {
  public:
    int top() const { return _top; }
    void set_top(int value);
    // Writing left, width or height changes only this record; a new left reaches a live ad with
    // the next set_top.
    int left = 0;
    int width = 0;
    int height = 0;
    // Null until a BannerAd is constructed with this style; until then set_top only stores the
    // value.
    std::shared_ptr<AdObject> AD;

  private:
    int _top = 0;
};

struct AdParam {
    std::string adUnitId;
    int timeout = 10000;  // ms
};

struct BannerAdParam : AdParam {
    // Copies of a param share this one style object, so a change through one copy shows in the
    // others.
    std::shared_ptr<AdStyle> style = std::make_shared<AdStyle>();
};

struct BannerAdInitParam : AdParam {
    double widthRatio = 1;
};

struct BannerAdShowParam : AdParam {
    bool top = false;
};

struct BannerAdHideParam : AdParam {};

struct InterstitialAdParam : AdParam {
    std::string userId;
};

struct InterstitialAdInitParam : AdParam {};

struct VideoAdShowParam : AdParam {
    std::optional<std::string> positionTag;
    Action start;
    OnComplete complete;
    OnFail fail;
};

struct InterstitialAdShowParam : VideoAdShowParam {
    Action success;
};

struct RewardedVideoAdParam : AdParam {
    std::string userId;
};

struct RewardedAdInitParam : AdParam {};

struct RewardedAdResult {
    int count = 0;
};

struct RewardedAdShowParam : VideoAdShowParam {
    std::optional<std::string> scene;
    int position = 0;
    std::function<void(const RewardedAdResult&)> success;
};

}  // namespace tavik
