/*
 * Show only starts a load; the banner appears when the load succeeds, unless Hide has cleared the
 * flag in between.
 */
#include "sdk/ads/BannerAd.h"

namespace tavik {

BannerAd::BannerAd(std::shared_ptr<AdObject> ad, std::shared_ptr<AdStyle> style)
    : BaseAd(std::move(ad)), Style(style ? std::move(style) : std::make_shared<AdStyle>()) {
    Style->AD = AD;
}

void BannerAd::Show() {
    _showFlag = true;
    Invoke("loadAd");
}

void BannerAd::Hide() {
    _showFlag = false;
    Invoke("hideAd");
}

void BannerAd::HandleLoadSuccess() {
    if (!_showFlag) return;
    // Cleared so that a further load success without a new Show displays nothing.
    _showFlag = false;
    Invoke("showAd");
}

// AdSize declares height before width, hence the swapped order.
void BannerAd::HandleResize(int width, int height) { _resizeList.Call(AdSize{height, width}); }

}  // namespace tavik
