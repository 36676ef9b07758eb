#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/model/UserModel.h"

namespace game {

bool UserModel::BuyAward(int32_t price, int32_t awardId) {
    if (price < 0 || _coin < price || !ConfigManager::Ins().getAwardById(awardId)) return false;
    // The charge and the grant go into one write: a crash between them can neither keep the coins with no
    // item nor the item with the coins.
    _coin -= price;
    UserDataBatch batch;
    batch.Set("coin", _coin);
    GrantInto({awardId}, std::vector<int32_t>{1}, batch);
    SetUserData(batch);
    EventMng::dispatchEvent(EventCode::UpdateGold);
    return true;
}

}  // namespace game
