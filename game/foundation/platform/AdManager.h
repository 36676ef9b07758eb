#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "game/foundation/platform/Base.h"

namespace game {

// The game's entry for rewarded video. The answer comes later, from the Android bridge.
class AdManager : public Base {
public:
    static AdManager& Ins();

    // Starts one rewarded video; action (may be empty) later receives true (watched) or false. The
    // placement name and position are the caller's to report; they are not read here.
    void ShowAd(const std::string& name, int32_t pos, std::function<void(bool)> action);

private:
    AdManager() = default;
};

}  // namespace game
