/*
 * Keeps what the player owns and has in use: item counts, chosen animals and trailing, the
 * six-part outfit and the movable indexes. A change is made to the in-memory field first, and the
 * whole field is then saved through SetUserData. The outfit is filled from the clothes table on
 * first use, which is why useClothesId goes through clothes() before it changes a part.
 */
#include <algorithm>

#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/model/UserModel.h"

namespace game {

int32_t UserModel::getItem(int32_t id) const {
    auto it = _item.find(id);
    return it == _item.end() ? 0 : it->second;
}

void UserModel::SelectAnimal(int32_t id, int32_t state) {
    if (state == 1) {
        auto pub = ConfigManager::Ins().publicData();
        const size_t limit = pub && pub->animalUseLimit > 0 ? static_cast<size_t>(pub->animalUseLimit) : 0;
        // The oldest choice is in front and is dropped to make room: with a limit of 2, {2001,
        // 2002} plus 2003 becomes {2002, 2003}. A missing or non-positive limit counts as 0, so a
        // new choice then replaces the oldest one.
        if (!_useAnimal.empty() && _useAnimal.size() >= limit) _useAnimal.erase(_useAnimal.begin());
        _useAnimal.push_back(id);
        SetUserData("useAnimal", _useAnimal);
        return;
    }
    auto it = std::find(_useAnimal.begin(), _useAnimal.end(), id);
    // Deselecting an id that is not in use changes nothing and saves nothing.
    if (it == _useAnimal.end()) return;
    _useAnimal.erase(it);
    SetUserData("useAnimal", _useAnimal);
}

void UserModel::SelectTrailing(int32_t id, int32_t state) {
    if (state != 1) return;
    if (_useTrailing.empty())
        _useTrailing.push_back(id);
    else
        _useTrailing[0] = id;
    SetUserData("useTrailing", _useTrailing);
    auto& dm = DataManager::Instance();
    // Written only while it is still 0, so later choices do not store it again.
    if (dm.GetData(LocalKey::ChallengeFirstSkin, 0) == 0) dm.SetData(LocalKey::ChallengeFirstSkin, 1);
}

std::array<int32_t, 6>& UserModel::clothes() {
    // A 0 in the first slot is the sign that no outfit has been set yet. Parts count from 1 and
    // slots from 0, so a row with part 3 fills _clothes[2].
    if (_clothes[0] == 0) {
        auto table = ConfigManager::Ins().getConfig<ConfigClothes>();
        if (!table) return _clothes;
        // Table order: the last basic piece of a part wins.
        for (const auto& [key, row] : table->data()) {
            if (row->isBasic == 1 && row->part >= 1 && row->part <= 6) _clothes[row->part - 1] = row->clothesId;
        }
    }
    return _clothes;
}

void UserModel::useClothesId(int32_t id) {
    // Must come before the slot is written. If part 1 were set first, the first slot would no
    // longer be 0 and the basic pieces of the other parts would not be filled in.
    auto& outfit = clothes();
    auto row = ConfigManager::Ins().getClothesCfgById(id);
    if (!row || row->part < 1 || row->part > 6) return;
    outfit[row->part - 1] = row->clothesId;
    SetUserData("clothes", _clothes);
    EventMng::dispatchEvent(EventCode::keepClothes);
}

void UserModel::keepClothes(const std::optional<std::array<int32_t, 6>>& outfit) {
    // Without an outfit the current one is saved as it stands, and the event is still sent.
    if (outfit) _clothes = *outfit;
    SetUserData("clothes", _clothes);
    EventMng::dispatchEvent(EventCode::keepClothes);
}

int32_t UserModel::getClothesCollectCount() const {
    auto table = ConfigManager::Ins().getConfig<ConfigClothes>();
    if (!table) return 0;
    int32_t count = 0;
    // Counts different pieces, not copies: owning three of one non-basic piece adds 1.
    for (const auto& [key, row] : table->data())
        if (row->isBasic != 1 && getItem(row->clothesId) > 0) ++count;
    return count;
}

bool UserModel::IsMovableUnlock(int32_t index) const {
    return std::find(_movableUnlocks.begin(), _movableUnlocks.end(), index) == _movableUnlocks.end();
}

void UserModel::UnlockMovable(int32_t index) {
    _movableUnlocks.push_back(index);
    SetUserData("movableUnlocks", _movableUnlocks);
}

}  // namespace game
