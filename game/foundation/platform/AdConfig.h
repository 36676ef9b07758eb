#pragma once
#include <string>
#include <vector>

namespace game {

// Ad unit settings of a mini-game platform; nothing fills them here (GameData::adConfig stays none).
struct AdConfig {
    bool open = false;
    std::vector<std::string> bannerIds;
    std::vector<std::string> interstitialIds;
    std::vector<std::string> rewardedVideoIds;
    std::vector<std::string> customIds;
};

}  // namespace game
