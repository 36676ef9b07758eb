#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/config/ConfigChallengeAward.h"
#include "game/foundation/config/ConfigPublic.h"
#include "game/foundation/config/MovableData.h"

namespace game {

// The daily challenge: the rules that plan a day (level groups, themes, prizes) over the records that the
// player record keeps, and the run in progress (level list, current level, moved-out counters, reports),
// which is not stored and is rebuilt at every entry. One instance for the run. Main thread only.
class ChallengeModel {
public:
    static ChallengeModel& Ins();
    // Drops the run (engine reset; tests).
    static void ResetInstance();
    // Hands the day-plan rules to the player record and the run to level play. Done when the library
    // loads; tests that clear those hooks call it again.
    static void InstallHooks();

    // ---- day plan ----

    // The level groups of a kind (1 hard: every group of "hardlevel"; 2 fruit: every group above 0 of
    // "sheeplevel"; none for other kinds), each once, in the order of first appearance.
    std::vector<int32_t> GetAllLevelGroups(int32_t challengeType) const;
    // The group of a day once every group was handed out: with loopType 1 the first one never won, else
    // one with even odds; 1 when there are none.
    int32_t SelectNextGroupWhenAllUsed(const std::vector<int32_t>& allGroups, int32_t challengeType,
                                       int32_t loopType) const;
    // The day's theme: a special day first, else the next place along the available rotation; 0 when
    // no theme is available. Adopts a changed rotation into the period record.
    int32_t SelectChallengeThemeID(const ConfigPublic& cfgPublic, int64_t loginTime);
    // The ids of the list whose theme exists, has prizes left, and is in its special window or loops.
    std::vector<int32_t> FilterAvailableAwards(const std::vector<int32_t>& initAwardList,
                                               const ConfigChallengeAward::RowMap& awardCfg, int64_t loginTime) const;
    // pID > 0: whether that prize of the theme was paid; otherwise whether every prize was.
    bool ChallengeAwardIsGet(const ConfigChallengeAward& award, int32_t pID) const;
    // The stored rotation differs from the configured one.
    bool CheckInitAwardListChange(const ConfigPublic& cfgPublic) const;
    // A prize of the theme not paid yet, with even odds; 0 when the theme has none left (or is unknown).
    int32_t GetPassChallengeAward(int32_t themeId) const;

    // ---- the run ----

    // Starts a run over today's group; false when the group has no levels (nothing to play).
    bool EnterChallenge();
    // EnterChallenge, then starts loading the run's scene ("EatSheepGame" for a fruit day in challenge
    // mode, else "Game"). A group without levels loads nothing: the error is logged.
    void ResetChallenge();
    // A challenge level starts: its time, its entry count, the "challenge_start" report.
    void ChallengeStrat();
    // The current level is won; the next one (if any) becomes current.
    void PassChallengeLevel();
    void ChallengeWin();
    void ChallengeLose(const std::string& type);
    // One goose moved out.
    void UpdateChallengeCount();
    // Percent of the group's geese still to move out.
    int32_t GetChallengeLevelProgress() const;
    // Percent of the current counter's level moved out.
    int32_t GetCurLevelProgress() const;

    // ---- pass rate and novelty ----

    // The simulated share of players who passed today, 0 to 100, on the local clock.
    int32_t GetChallengePassRate();
    // The last mechanic of a hard layout that the player meets for the first time (0 none); remembers it.
    int32_t GetNewMechanism(const std::vector<MovableData>& movables);
    // The same for a fruit level: covers only.
    int32_t GetSheepNewMechanism(int32_t level);
    // The mechanics of a fruit level: 9 leaf switch, 8 eggshell, and with needNormal 2 countdown goose.
    std::vector<int32_t> GetSheepLevelMechanismList(int32_t level, bool needNormal) const;

    // ---- properties ----

    const std::vector<int32_t>& ChallengeMechanism() const { return _challengeMechanism; }
    void AddChallengeMechanism(int32_t mechanism) { _challengeMechanism.push_back(mechanism); }
    int32_t ChallengeFirstTrailing() const { return _challengeFirstTrailing; }
    int32_t challengeFirstTrailing() const { return _challengeFirstTrailing; }
    int32_t CurChallengeLevel() const { return _CurChallengeLevel; }
    const std::vector<int32_t>& ChallengeLevels() const { return _ChallengeLevels; }
    // 1-based number of the level played, capped at the group size.
    int32_t ChallengeLevelIndex() const;
    const std::vector<int32_t>& CurGroupLevels() const { return _curGroupLevels; }
    const std::array<int32_t, 2>& CountList() const { return _countList; }
    const std::vector<int32_t>& TotalList() const { return _totalList; }

    ChallengeModel(const ChallengeModel&) = delete;
    ChallengeModel& operator=(const ChallengeModel&) = delete;

private:
    ChallengeModel() = default;
    // Today's kind and group (0 while the challenge is locked).
    static int32_t TodayType();
    static int32_t TodayGroup();
    static int32_t TodayTheme();
    std::string StageText() const;
    float Duration() const;

    static std::unique_ptr<ChallengeModel> instance;

    std::vector<int32_t> _challengeMechanism;
    int32_t _challengeFirstTrailing = 0;
    int32_t _CurChallengeLevel = 1;
    std::vector<int32_t> _ChallengeLevels;
    int32_t _ChallengeLevelIndex = 0;
    std::vector<int32_t> _curGroupLevels;
    std::array<int32_t, 2> _countList{0, 0};
    std::vector<int32_t> _totalList;
    float _challengeStartTime = 0.f;
};

}  // namespace game
