#include "game/foundation/config/ConfigManager.h"
#include "game/player/model/UserModel.h"

namespace game {

int32_t UserModel::getItem(int32_t id) const {
    auto it = _item.find(id);
    return it == _item.end() ? 0 : it->second;
}

std::array<int32_t, 6>& UserModel::clothes() {
    if (_clothes[0] == 0) {
        // Table order: the last basic piece of a part wins.
        auto table = ConfigManager::Ins().getConfig<ConfigClothes>();
        if (!table) return _clothes;
        for (const auto& [key, row] : table->data()) {
            if (row->isBasic == 1 && row->part >= 1 && row->part <= 6) _clothes[row->part - 1] = row->clothesId;
        }
    }
    return _clothes;
}

}  // namespace game
