#pragma once
#include <vector>

#include "sdk/ads/BaseAd.h"

namespace tavik {

// An interstitial or rewarded video. One platform load answer settles every load request made before it;
// one show request is pending at a time. A show that replaces a pending one first answers the old one
// with fail -1, so no request is left without an answer.
class VideoAd : public BaseAd {
  public:
    using BaseAd::BaseAd;

    int OnClose(std::function<void(bool)> listener) { return _closeList.Add(std::move(listener)); }
    void OffClose(int token) { _closeList.Remove(token); }
    void Load(Action success, OnFail fail);
    void Show(Action success, OnFail fail);

    size_t pendingLoads() const { return _loadSuccessList.size(); }
    bool showPending() const { return _showPending; }

  protected:
    void HandleLoadSuccess() override;
    void HandleLoadFail(const ErrorInfo& e) override;
    void HandleShowSuccess() override;
    void HandleShowFail(const ErrorInfo& e) override;
    void HandleClose(bool rewarded) override { _closeList.Call(rewarded); }

  private:
    ListenerList<bool> _closeList;
    std::vector<OnFail> _loadFailList;
    std::vector<Action> _loadSuccessList;
    OnFail _showFail;
    Action _showSuccess;
    bool _showPending = false;
};

class InterstitialAd : public VideoAd {
  public:
    using VideoAd::VideoAd;
};

class RewardedVideoAd : public VideoAd {
  public:
    using VideoAd::VideoAd;
};

}  // namespace tavik
