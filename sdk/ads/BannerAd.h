#pragma once
#include "sdk/ads/BaseAd.h"

namespace tavik {

// A banner: shown once its load succeeds, hidden on request; its style moves it.
class BannerAd : public BaseAd {
  public:
    BannerAd(std::shared_ptr<AdObject> ad, std::shared_ptr<AdStyle> style);

    std::shared_ptr<AdStyle> Style;

    int OnResize(std::function<void(const AdSize&)> listener) { return _resizeList.Add(std::move(listener)); }
    void OffResize(int token) { _resizeList.Remove(token); }
    void Show();
    void Hide();
    bool showFlag() const { return _showFlag; }

  protected:
    void HandleLoadSuccess() override;
    void HandleResize(int width, int height) override;

  private:
    ListenerList<const AdSize&> _resizeList;
    bool _showFlag = false;
};

}  // namespace tavik
