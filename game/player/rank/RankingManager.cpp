/*
 * Puts the SDK's callback-based leaderboard calls behind one instance, made on first use and
 * dropped on engine reset. Reads go through Read, which turns the success and fail callbacks into
 * an awaitable task; submissions go through Send and give no result. Both call the replaceable
 * static function when one is set and the SDK facade otherwise.
 */
#include "game/player/rank/RankingManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/tasks/TaskSource.h"
#include "sdk/facade/Tavik.h"

namespace game {

std::unique_ptr<RankingManager> RankingManager::instance;

RankingManager& RankingManager::Ins() {
    static bool resetHooked = false;
    // The flag outlives the instance, so an instance rebuilt after a reset does not add a second
    // handler.
    if (!resetHooked) {
        resetHooked = true;
        engine::Engine::AddResetHandler([] { ResetInstance(); });
    }
    if (!instance) instance.reset(new RankingManager());
    return *instance;
}

// References obtained from Ins() dangle after this, so call Ins() again rather than keep one
// across a reset.
void RankingManager::ResetInstance() { instance.reset(); }

engine::Task<RankingManager::Board> RankingManager::Read(tavik::GetPersonRankDataParam param, const char* logText,
                                                         const char* failText) {
    engine::TaskSource<Board> source;
    // The callbacks may run after Read has returned, so they hold source by value. The two texts
    // are held as plain pointers and must outlive the request, as string literals do.
    param.success = [source](const Board& rows) { source.Resolve(rows); };
    param.fail = [source, logText, failText](const tavik::ErrorInfo& error) {
        const std::string text = error.ToString();
        engine::Log::Error(engine::FormatText(logText, {text}));
        source.Fail(engine::FormatText(failText, {text}));
    };
    if (getPersonRankData)
        getPersonRankData(param);
    else
        tavik::Tavik::GetPersonRankData(param);
    return source.task();
}

engine::Task<RankingManager::Board> RankingManager::GetWorldRanking(int count) {
    tavik::GetPersonRankDataParam param;
    param.type = "world";
    param.timeType = tavik::TimeType::Month;
    param.limit = count;
    return Read(std::move(param), "排行榜数据获取失败: {0}", "获取排行榜失败: {0}");
}

engine::Task<RankingManager::Board> RankingManager::GetChallengeRankData(int tType) {
    tavik::GetPersonRankDataParam param;
    // The same number picks the board's name and, through the cast below, its time type, so the
    // two must stay in step.
    param.type = tType == 2 ? "challengeWeek" : tType == 3 ? "challengeMonth" : "";
    param.timeType = static_cast<tavik::TimeType>(tType);
    param.limit = 100;
    return Read(std::move(param), "挑战排行榜数据获取失败: {0}", "获取挑战排行榜失败: {0}");
}

void RankingManager::Send(const tavik::SetPersonRankDataParam& param) {
    if (setPersonRankData)
        setPersonRankData(param);
    else
        tavik::Tavik::SetPersonRankData(param);
}

void RankingManager::_submitScore(int score, int count) {
    tavik::SetPersonRankDataParam param;
    // Name and time type must match those in GetWorldRanking, or scores would go to a board other
    // than the one read.
    param.type = "world";
    param.timeType = tavik::TimeType::Month;
    param.limit = count;
    param.num = score;
    Send(param);
}

void RankingManager::SetChallengeRank(int count) {
    // Taken once, before the loop, so both submissions carry the same stamp even if the second
    // changes between them. The board names below must equal those GetChallengeRankData reads.
    const std::string stamp = std::to_string(engine::WallClock::Get().NowSeconds());
    for (auto [type, period] : {std::pair{"challengeWeek", tavik::TimeType::Week},
                                std::pair{"challengeMonth", tavik::TimeType::Month}}) {
        tavik::SetPersonRankDataParam param;
        param.type = type;
        param.timeType = period;
        param.limit = 100;
        param.num = count;
        param.rankData = stamp;
        Send(param);
    }
}

}  // namespace game
