#include "game/foundation/config/ConfigManager.h"
#include "game/player/model/UserModel.h"

namespace game {

void UserModel::LevelUnlockAward(UserDataBatch& /*data*/) {
    // Level awards are granted once the award operations exist.
}

void UserModel::CheckDynamicLevel(bool isNewDay) {
    auto pub = ConfigManager::Ins().publicData();
    if (pub && pub->dynamicsType == 1) {
        IsDynamicLevel = _deadType > 0;
    } else if (isNewDay && _deadType > 0) {
        IsDynamicLevel = true;
    }
}

}  // namespace game
