/*
 * Tracks the collection of clothes: the state of single pieces, the awards for whole suits and the
 * eggs that pay for staged awards. Whether something is ready to claim is worked out on demand
 * from the owned items, and only the claims are stored in _clothCollectData. The Receive methods
 * write a claim and save it, and HasPartColletRed combines the derived states into one answer for
 * the red dot.
 */
#include <algorithm>
#include <utility>

#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/RedDotType.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/model/SatMath.h"
#include "game/player/model/UserModel.h"

namespace game {

// GrantOwnable calls this for a new piece. The suit is marked new only when its last part arrives,
// and a suit whose state is no longer 0 is left alone.
void UserModel::AddNewClothes(int32_t id) {
    auto& cm = ConfigManager::Ins();
    const int32_t suitId = cm.getClothToSuitId(id);
    if (suitId <= 0) return;
    auto& dm = DataManager::Instance();
    if (dm.GetNewClothesSuitState(suitId) != 0) return;
    auto suit = cm.getSuitCfgById(suitId);
    if (!suit) return;
    const bool complete =
        std::all_of(suit->param.begin(), suit->param.end(), [this](int32_t part) { return getItem(part) > 0; });
    if (complete) dm.UpdateNewClothesSuitState(suitId, 1);
}

// Changes memory only; ReceiveCollectPartEgg saves the record after calling it.
void UserModel::SetCollectPartState(int32_t id, int32_t state) { _clothCollectData.partStates[id] = state; }

void UserModel::ReceiveCollectPartEgg(int32_t id) {
    auto row = ConfigManager::Ins().getClothesCfgById(id);
    if (!row) return;
    // A piece without eggs counts as collected all the same, so its collection mark can clear.
    if (row->eggNum > 0) _clothCollectData.egg = SatAdd(_clothCollectData.egg, row->eggNum);
    SetCollectPartState(id, 2);
    SetUserData("clothCollectData", _clothCollectData);
}

// Gives 0 for a piece not owned, 1 for owned but not collected and 2 for collected. Ownership is
// tested first, so a stored mark has no effect while the piece is missing.
int32_t UserModel::GetCollectPartState(int32_t id) const {
    if (getItem(id) <= 0) return 0;
    auto it = _clothCollectData.partStates.find(id);
    return it == _clothCollectData.partStates.end() || it->second <= 0 ? 1 : 2;
}

// The first number of each stage is a running total, so the need is its distance from the stage
// before. Totals 10, 25 and 45 give needs of 10, 15 and 20, and an index past the end gives the
// last need, 20.
int32_t UserModel::GetEggColletNeedNum(int32_t stageIdx) {
    auto pub = ConfigManager::Ins().publicData();
    if (!pub || pub->clothesAward.empty()) return 10;
    const auto& stages = pub->clothesAward;
    const size_t idx = static_cast<size_t>(std::clamp<int64_t>(stageIdx, 0, static_cast<int64_t>(stages.size()) - 1));
    auto eggsOf = [&](size_t i) { return stages[i].empty() ? 0 : stages[i][0]; };
    return idx == 0 ? eggsOf(0) : SatAdd(eggsOf(idx), -eggsOf(idx - 1));
}

void UserModel::ReceiveEggBoxAward(int32_t awardId) {
    // Read before eggAwardIdx moves on, or the next stage's need would be charged. Surplus eggs
    // remain: 12 eggs with a need of 10 leave 2.
    const int32_t need = GetEggColletNeedNum(_clothCollectData.eggAwardIdx);
    _clothCollectData.egg = SatAdd(_clothCollectData.egg, -need);
    _clothCollectData.eggAwardIdx = SatAdd(_clothCollectData.eggAwardIdx, 1);
    // The stage and its award are saved together, so a stage is never paid twice.
    UserDataBatch batch;
    batch.Set("clothCollectData", _clothCollectData);
    receiveReward({awardId}, std::nullopt, std::move(batch));
}

std::pair<int32_t, int32_t> UserModel::GetSuitPro(int32_t suitId) const {
    auto suit = ConfigManager::Ins().getSuitCfgById(suitId);
    if (!suit) return {0, 0};
    const auto owned = std::count_if(suit->param.begin(), suit->param.end(), [this](int32_t p) { return getItem(p) > 0; });
    return {static_cast<int32_t>(owned), static_cast<int32_t>(suit->param.size())};
}

int32_t UserModel::GetCollectSuitState(int32_t id) const {
    auto it = _clothCollectData.suitAwardStates.find(id);
    // A stored claim wins over ownership, so a claimed suit does not become claimable again.
    if (it != _clothCollectData.suitAwardStates.end() && it->second > 0) return it->second;
    if (!ConfigManager::Ins().getSuitCfgById(id)) return 0;
    auto [owned, total] = GetSuitPro(id);
    // A suit with an empty part list gives 0 of 0 and counts as complete.
    return owned >= total ? 1 : 0;
}

void UserModel::ReceiveColletSuitAward(int32_t suitId, int32_t awardId) {
    _clothCollectData.suitAwardStates[suitId] = 2;
    UserDataBatch batch;
    batch.Set("clothCollectData", _clothCollectData);
    receiveReward({awardId}, std::nullopt, std::move(batch));
    // Sent after receiveReward, so listeners find the claim and the award already in the model.
    EventMng::dispatchEvent(EventCode::ReceiveColletSuitEvt, std::pair<int32_t, int32_t>(suitId, awardId));
    EventMng::dispatchEvent(EventCode::UpdateRedDot, RedDotType::clothes);
}

// With tp 1 only suits are checked, with 0 only egg stages and pieces, and with 2 both; other
// values give false.
bool UserModel::HasPartColletRed(int32_t tp) const {
    auto& cm = ConfigManager::Ins();
    if (tp == 1 || tp == 2) {
        if (auto suits = cm.getConfig<ConfigSuit>()) {
            for (const auto& [key, row] : suits->data())
                if (row->islook == 1 && GetCollectSuitState(row->suitId) == 1) return true;
        }
        if (tp == 1) return false;
    }
    if (tp == 0 || tp == 2) {
        auto pub = cm.publicData();
        const size_t stages = pub ? pub->clothesAward.size() : 0;
        // The index is checked against the stage count because GetEggColletNeedNum clamps it, and
        // would still name a need after the last stage is claimed.
        const int32_t idx = _clothCollectData.eggAwardIdx;
        if (idx >= 0 && static_cast<size_t>(idx) < stages && _clothCollectData.egg >= GetEggColletNeedNum(idx))
            return true;
        if (auto clothes = cm.getConfig<ConfigClothes>()) {
            for (const auto& [key, row] : clothes->data())
                if (row->islook == 1 && GetCollectPartState(row->clothesId) == 1) return true;
        }
    }
    return false;
}

}  // namespace game
