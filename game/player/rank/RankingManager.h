#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "sdk/facade/SdkRecords.h"

namespace game {

// The game's leaderboards over the SDK facade: the monthly world board of the level reached and the weekly
// and monthly boards of the daily-challenge win streak. Reads are awaitable; submissions report nothing.
class RankingManager {
public:
    using Board = std::vector<tavik::PersonRankData>;

    static RankingManager& Ins();
    static void ResetInstance();

    // The world board with limit `count`; fails with "获取排行榜失败: {error}".
    engine::Task<Board> GetWorldRanking(int count);
    // tType 2 the weekly, 3 the monthly challenge board (any other value: the board of empty name);
    // fails with "获取挑战排行榜失败: {error}".
    engine::Task<Board> GetChallengeRankData(int tType);
    // Submits a score to the world board.
    void _submitScore(int score, int count);
    void SubmitScore(int score) { _submitScore(score, 100); }
    // Submits the win streak to both challenge boards, stamped with the same UTC time.
    void SetChallengeRank(int count);

    // The facade calls; replaceable so tests can watch what is sent.
    static inline std::function<void(const tavik::GetPersonRankDataParam&)> getPersonRankData;
    static inline std::function<void(const tavik::SetPersonRankDataParam&)> setPersonRankData;

private:
    RankingManager() = default;
    engine::Task<Board> Read(tavik::GetPersonRankDataParam param, const char* logText, const char* failText);
    static void Send(const tavik::SetPersonRankDataParam& param);

    static std::unique_ptr<RankingManager> instance;
};

}  // namespace game
