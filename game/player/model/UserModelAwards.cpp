/*
 * Turns awards, purchases and career gains into changes of the user's in-memory fields. GrantInto
 * works through a list of award ids, updates the fields and queues the touched ones in the
 * caller's batch; receiveReward then passes that batch to SetUserData. AddTypeAward and addItem
 * change memory only, so their callers have to see to the save, while costItem and AddCareerData
 * pass on the field they changed.
 */
#include "engine/core/Log.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/award/AwardType.h"
#include "game/player/model/SatMath.h"
#include "game/player/model/UserModel.h"

namespace game {

void UserModel::GrantOwnable(int32_t awardType, int32_t itemId) {
    // A key counts as owned even at count 0: nothing changes and nothing is marked new.
    if (_item.count(itemId) > 0) return;
    // The item must be in _item before AddNewClothes runs, because that method reads every part of
    // the suit through getItem and the piece just granted has to count.
    _item[itemId] = 1;
    auto& dm = DataManager::Instance();
    switch (static_cast<AwardType>(awardType)) {
        case AwardType::animal: dm.UpdateNewAnimal(itemId, 0); break;
        case AwardType::trail: dm.UpdateNewTrailing(itemId, 0); break;
        default:
            dm.UpdateNewClothes(itemId, 0);
            AddNewClothes(itemId);
            break;
    }
}

// Ids and nums are paired by index, and an id without an award row is skipped without shifting the
// pairs after it. With ids {5, 9} and nums {3}, id 5 grants 3 and id 9 grants its row's own num.
void UserModel::GrantInto(const std::vector<int32_t>& ids, const std::optional<std::vector<int32_t>>& nums,
                          UserDataBatch& batch) {
    auto& cm = ConfigManager::Ins();
    int32_t coinsGained = 0;
    bool challengeCoinGranted = false;
    bool extraTriesGranted = false;

    for (size_t i = 0; i < ids.size(); ++i) {
        auto row = cm.getAwardById(ids[i]);
        if (!row) continue;
        // A short nums list falls back to the row's own number rather than reading past its end.
        const int32_t num = nums && i < nums->size() ? (*nums)[i] : row->num;
        switch (static_cast<AwardType>(row->type)) {
            case AwardType::gold:
                _coin = SatAdd(_coin, num);
                // Summed separately so that the coin and career fields are queued, and UpdateGold
                // is sent, once after the loop however many gold rows there are.
                coinsGained = SatAdd(coinsGained, num);
                break;
            case AwardType::animal:
            case AwardType::trail:
            case AwardType::decorate: GrantOwnable(row->type, row->param); break;
            case AwardType::challengeCoin:
                setChallengeCoin(SatAdd(_challengeCoin, num));
                challengeCoinGranted = true;
                break;
            case AwardType::challengeExtraNum:
                if (_challengeDayData) {
                    _challengeDayData->extraNum = SatAdd(_challengeDayData->extraNum, num);
                    if (!extraTriesGranted) EventMng::dispatchEvent(EventCode::UpdateChallengeNum);
                    extraTriesGranted = true;
                }
                break;
            default: addItem(row->param, num); break;
        }
    }

    if (extraTriesGranted) batch.Set("challengeDayData", _challengeDayData);
    if (challengeCoinGranted) batch.Set("challengeCoin", _challengeCoin);
    if (coinsGained != 0) {
        batch.Set("coin", _coin);
        _careerData.coinCount = SatAdd(_careerData.coinCount, coinsGained);
        batch.Set("careerData", _careerData);
        EventMng::dispatchEvent(EventCode::UpdateGold);
    }
    // Queued on every call, since GrantOwnable and addItem change _item without raising a flag
    // here.
    batch.Set("item", _item);
}

void UserModel::receiveReward(const std::vector<int32_t>& ids, const std::optional<std::vector<int32_t>>& nums,
                              UserDataBatch extraData) {
    // The batch may already hold fields of the caller, such as the charge or claim behind this
    // award, so they go out in the same SetUserData call as the award.
    GrantInto(ids, nums, extraData);
    SetUserData(extraData);
}

// Takes the type and item directly, with no award row looked up.
void UserModel::AddTypeAward(int32_t awardType, int32_t itemId, int32_t num) {
    switch (static_cast<AwardType>(awardType)) {
        case AwardType::gold: _coin = SatAdd(_coin, num); break;
        case AwardType::animal:
        case AwardType::trail:
        case AwardType::decorate: GrantOwnable(awardType, itemId); break;
        default: addItem(itemId, num); break;
    }
}

int32_t UserModel::addItem(int32_t id, int32_t num) {
    if (id <= 0) return 0;
    // The lookup creates the key even when the result is 0, and GrantOwnable then treats the item
    // as owned. A negative num takes away down to 0: 3 held with -5 leaves 0.
    int32_t& count = _item[id];
    count = std::max(SatAdd(count, num), 0);
    return count;
}

bool UserModel::costItem(int32_t id, int32_t num) {
    // A negative amount would be a gift, not a cost.
    if (num < 0 || getItem(id) < num) return false;
    _item[id] -= num;
    SetUserData("item", _item);
    return true;
}

// One positive amount is enough for both to be added and the record saved.
void UserModel::AddCareerData(int32_t coinCount, int32_t moveOutCount) {
    if (coinCount <= 0 && moveOutCount <= 0) return;
    _careerData.coinCount = SatAdd(_careerData.coinCount, coinCount);
    _careerData.moveOutCount = SatAdd(_careerData.moveOutCount, moveOutCount);
    SetUserData("careerData", _careerData);
}

}  // namespace game
