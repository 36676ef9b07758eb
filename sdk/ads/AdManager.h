#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/BannerAd.h"
#include "sdk/ads/VideoAd.h"

namespace tavik::Kivora {

// The SDK's ad manager (apart from the game's own rewarded-video entry of the same short name). It keeps the
// ad units by id and turns a show request of an interstitial or a rewarded video into exactly one answer:
// success or fail, then complete. One show per unit at a time; the load has a time-out; a show that is
// interrupted while loading is answered with fail -1 and complete.
class AdManager {
  public:
    // What the manager needs of the rest of the SDK; the start-up fills it.
    struct Env {
        std::function<std::shared_ptr<BannerAd>(const BannerAdParam&)> createBanner;
        std::function<std::shared_ptr<InterstitialAd>(const InterstitialAdParam&)> createInterstitial;
        std::function<std::shared_ptr<RewardedVideoAd>(const RewardedVideoAdParam&)> createRewarded;
        std::function<std::pair<int, int>()> screenSize;  // width, height
        // The remote configuration's unit ids of a kind ("bannerIds", "interstitialIds", "rewardedVideoIds").
        std::function<std::optional<std::vector<std::string>>(const std::string&)> configuredIds;
        std::function<bool()> isTestAccount;
        std::function<int64_t()> now;
        // Runs fn on the main thread after ms (the load time-out).
        std::function<void(int, std::function<void()>)> after;
        std::function<void(const std::string&)> logError, logWarn, logAll;
    };

    static AdManager& Instance();
    static void Reset();
    Env env;

    std::optional<std::string> DefaultBannerId;
    std::optional<std::string> DefaultInterstitialId;
    std::optional<std::string> DefaultRewardedVideoAdId;

    void InitBannerAd(const std::optional<BannerAdInitParam>& param);
    void ShowBannerAd(const std::optional<BannerAdShowParam>& param);
    void HideBannerAd(const std::optional<BannerAdHideParam>& param);

    void InitInterstitialAd(const std::optional<InterstitialAdInitParam>& param);
    int GetInterstitialAdStatus(const std::optional<std::string>& adUnitId);
    void InterruptInterstitialAd(const std::optional<std::string>& adUnitId);
    // Throws ErrorInfo without a position tag.
    void ShowInterstitialAd(const InterstitialAdShowParam& param);

    void InitRewardedVideoAd(const std::optional<RewardedAdInitParam>& param);
    int GetRewardedVideoAdStatus(const std::optional<std::string>& adUnitId);
    void InterruptRewardedVideoAd(const std::optional<std::string>& adUnitId);
    void ShowRewardedVideoAd(const RewardedAdShowParam& param);

    const std::vector<std::string>& bannerTopList() const { return _bannerTopList; }
    std::shared_ptr<BannerAd> banner(const std::string& id) const;

  private:
    // The tables of one video kind.
    struct VideoTables {
        std::map<std::string, std::shared_ptr<VideoAd>> units;
        std::map<std::string, std::function<void(int)>> close;
        std::map<std::string, int> status;
        std::map<std::string, std::string> showUuid;
        // How to answer the running show when it is abandoned.
        std::map<std::string, std::function<void(const ErrorInfo&)>> abandon;
    };
    struct Show;

    int Status(const VideoTables& t, const std::optional<std::string>& id,
               const std::optional<std::string>& fallback) const;
    void Interrupt(VideoTables& t, const std::optional<std::string>& id,
                   const std::optional<std::string>& fallback);
    void StartShow(VideoTables& t, const std::shared_ptr<Show>& show, bool reportStart);
    void InitVideo(VideoTables& t, bool rewarded, const std::string& adUnitId, std::shared_ptr<VideoAd> unit);
    std::string ConfiguredFirst(const std::string& kind, const std::string& given) const;
    void Log(const std::function<void(const std::string&)>& sink, const std::string& text) const;

    std::map<std::string, std::shared_ptr<BannerAd>> _bannerDict;
    std::vector<std::string> _bannerTopList;
    VideoTables _is;
    VideoTables _rv;
    int64_t showSeq_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // late callbacks find it gone after a reset
};

}  // namespace tavik::Kivora
