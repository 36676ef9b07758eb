#pragma once
#include <cstdint>
#include <string>

namespace game {

// The day's challenge tries as the entry, pause and fail dialogs show them.
struct ChallengeTries {
    enum class Mark { None, Share, Video };

    int32_t left = 0;    // free plus extra tries
    int32_t shares = 0;  // shares still able to buy a try
    int32_t daily = 0;   // free tries per day (tuning)

    // Read from the player's challenge day (zeros while the challenge is closed).
    static ChallengeTries Today();
    // No mark while a try is left; then the share mark while a share is left; else the video mark.
    Mark mark() const;
    // "今日免费{0}/{1}次" (level dialogs).
    std::string Text() const;
    // "今日免费：{0}/{1}" (the challenge entry).
    std::string EntryText() const;
};

}  // namespace game
