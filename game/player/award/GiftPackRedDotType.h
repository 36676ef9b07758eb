#pragma once

namespace game {

// Which gift-pack entry an "UpdateGiftPackRedDot" event is about.
enum class GiftPackRedDotType { none = 0, all = 1, gameClub = 2, collect = 3, inviteFriend = 4 };

}  // namespace game
