#include "engine/core/Time.h"
#include "game/player/model/UserModel.h"
#include "game/player/rank/RankingManager.h"

namespace game {

engine::Task<std::vector<tavik::PersonRankData>> UserModel::GetWorldRanking(bool isFresh) {
    const float now = static_cast<float>(engine::Time::time());
    if (!isFresh && _worldRank && now - _lastGetRankTime <= 300.f) co_return *_worldRank;
    _lastGetRankTime = now;
    // The record may be replaced while the read is out (engine reset); only the one that asked keeps it.
    const uint64_t asked = generation;
    auto result = co_await RankingManager::Ins().GetWorldRanking(100);
    if (!result) co_return engine::Failure{result.error()};
    if (instance && instance->generation == asked) instance->_worldRank = *result;
    co_return *result;
}

}  // namespace game
