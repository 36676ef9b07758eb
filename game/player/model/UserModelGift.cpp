/*
 * Marks a gift as taken in memory, puts the same change into a batch and hands that batch to
 * receiveReward with the award ids, so mark and award go together. The gift-pack red dot is told
 * to refresh last, when the mark is already set.
 */
#include <utility>

#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/player/award/GiftPackRedDotType.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/UserModel.h"

namespace game {

void UserModel::GetAddMiniProgramAward(int32_t awardId) {
    _addMiniProgramAward = 1;
    UserDataBatch batch;
    batch.Set("addMiniProgramAward", 1);
    receiveReward({awardId}, std::vector<int32_t>{1}, std::move(batch));
    PlayerHooks::ShowAwardDialog({awardId});
    EventMng::dispatchEvent(EventCode::UpdateGiftPackRedDot, GiftPackRedDotType::collect);
}

void UserModel::ReceiveGameClubAward(const std::vector<int32_t>& ids, const std::optional<std::vector<int32_t>>& nums) {
    _gameClubAward = 1;
    UserDataBatch batch;
    batch.Set("gameClubAward", 1);
    receiveReward(ids, nums, std::move(batch));
    EventMng::dispatchEvent(EventCode::UpdateGiftPackRedDot, GiftPackRedDotType::gameClub);
}

void UserModel::ReceiveInviteAward(int32_t numIdx, const std::vector<int32_t>& ids,
                                   const std::optional<std::vector<int32_t>>& nums) {
    _inviteAwardRecord.push_back(numIdx);
    UserDataBatch batch;
    // The whole list is written, not just the new index, because the record is one stored field:
    // with {0, 2} recorded, numIdx 3 writes {0, 2, 3}.
    batch.Set("inviteAwardRecord", _inviteAwardRecord);
    receiveReward(ids, nums, std::move(batch));
    EventMng::dispatchEvent(EventCode::UpdateGiftPackRedDot, GiftPackRedDotType::inviteFriend);
}

}  // namespace game
