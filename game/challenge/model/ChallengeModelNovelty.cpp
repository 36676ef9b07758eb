/*
 * Works out which mechanics a challenge level would show a player for the first time, and
 * remembers them. The hard and fruit lookups share one stored list under ChallengeNewMechanism, so
 * an eggshell or switch met in one kind of level is no longer new in the other. Both return the
 * last unseen value in layout order.
 */
#include <algorithm>

#include "game/challenge/model/ChallengeModel.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/level/cover/AdditionType.h"
#include "game/level/movable/MovableType.h"

namespace game {

namespace {

constexpr int32_t kLongGooseTypeId = 18;  // the mechanism row of the long goose
constexpr int32_t kFruit = 1;              // EatSheepObjData::objType of a fruit
constexpr int32_t kCountdownGoose = 3;     // EatSheepObjData::objType of a countdown goose

constexpr int32_t M(MovableType t) { return static_cast<int32_t>(t); }
constexpr int32_t A(AdditionType t) { return static_cast<int32_t>(t); }

bool Holds(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::vector<int32_t> SeenList() {
    return DataManager::Instance().GetData<std::vector<int32_t>>(LocalKey::ChallengeNewMechanism, {});
}

}  // namespace

int32_t ChallengeModel::GetNewMechanism(const std::vector<MovableData>& movables) {
    std::vector<int32_t> seen = SeenList();
    int32_t m = 0;
    int32_t newest = 0;
    for (const MovableData& goose : movables) {
        // The cover is tested before the goose's own type, so a long goose under an eggshell
        // counts as an eggshell here.
        if (goose.aType == A(AdditionType::Eggshell))
            m = M(MovableType::Eggshell);
        else if (goose.aType == A(AdditionType::Switch))
            m = M(MovableType::Switch);
        else if (goose.typeID == kLongGooseTypeId)
            m = M(MovableType::LongGoose);
        // m keeps its value from goose to goose, so a plain goose repeats the last mechanic, which
        // is already in seen. 0 can occur only before the first mechanic, so it cannot replace one
        // found in newest.
        if (!Holds(seen, m)) {
            seen.push_back(m);
            newest = m;
        }
    }
    DataManager::Instance().SetData(LocalKey::ChallengeNewMechanism, seen);
    return newest;
}

std::vector<int32_t> ChallengeModel::GetSheepLevelMechanismList(int32_t level, bool needNormal) const {
    std::vector<int32_t> list;
    auto& cfg = ConfigManager::Ins();
    auto row = cfg.GetSheepLevelConfigById(level);
    auto layout = row ? cfg.GetSheepLevelMapById(row->invokeId) : nullptr;
    if (!layout) return list;
    auto add = [&list](int32_t v) {
        if (!Holds(list, v)) list.push_back(v);
    };
    // One piece can add two values: with needNormal, a countdown goose under a switch adds the
    // switch first, then the countdown.
    for (const EatSheepObjData& piece : layout->objs) {
        if (piece.objType == kFruit) continue;
        if (piece.addType == A(AdditionType::Switch)) add(M(MovableType::Switch));
        if (piece.addType == A(AdditionType::Eggshell)) add(M(MovableType::Eggshell));
        if (needNormal && piece.objType == kCountdownGoose) add(M(MovableType::Time));
    }
    return list;
}

int32_t ChallengeModel::GetSheepNewMechanism(int32_t level) {
    std::vector<int32_t> seen = SeenList();
    int32_t newest = 0;
    bool added = false;
    for (int32_t v : GetSheepLevelMechanismList(level, false)) {
        if (Holds(seen, v)) continue;
        seen.push_back(v);
        newest = v;
        added = true;
    }
    // Unlike GetNewMechanism, this writes the list back only when it grew.
    if (added) DataManager::Instance().SetData(LocalKey::ChallengeNewMechanism, seen);
    return newest;
}

}  // namespace game
