/*
 * Wraps each static handler slot in a call that tests it first, because invoking an empty
 * std::function throws std::bad_function_call. Reads fall back to a fixed value and commands do
 * nothing, except ResetChallenge, which logs a warning.
 */
#include "game/levelui/common/LevelUiHooks.h"

#include "engine/core/Log.h"

namespace game {

int32_t LevelUiHooks::ChallengeLevelProgress() { return challengeLevelProgress ? challengeLevelProgress() : 0; }
int32_t LevelUiHooks::ChallengeLevelIndex() { return challengeLevelIndex ? challengeLevelIndex() : 1; }
int32_t LevelUiHooks::CurChallengeLevel() { return curChallengeLevel ? curChallengeLevel() : 1; }

void LevelUiHooks::ChallengeLose(const std::string& reason) {
    if (challengeLose) challengeLose(reason);
}

void LevelUiHooks::ResetChallenge() {
    if (resetChallenge)
        resetChallenge();
    else
        engine::Log::Warning("ResetChallenge: 挑战模块未安装");
}

std::vector<int32_t> LevelUiHooks::SheepLevelMechanismList(int32_t level, bool isNew) {
    // The fallback is a real empty list, so a caller can loop over the answer without a test of
    // its own.
    return sheepLevelMechanismList ? sheepLevelMechanismList(level, isNew) : std::vector<int32_t>{};
}

void LevelUiHooks::ChallengeGuideInit() {
    if (challengeGuideInit) challengeGuideInit();
}

void LevelUiHooks::ChallengeGuideUpdate(int32_t step, engine::GameObject* node, bool flag) {
    if (challengeGuideUpdate) challengeGuideUpdate(step, node, flag);
}

void LevelUiHooks::Clear() {
    // Assigning nullptr also destroys whatever the handler captured. A new slot has to be added to
    // this list, or its handler outlives Clear.
    challengeLevelProgress = nullptr;
    challengeLevelIndex = nullptr;
    curChallengeLevel = nullptr;
    challengeLose = nullptr;
    resetChallenge = nullptr;
    sheepLevelMechanismList = nullptr;
    challengeGuideInit = nullptr;
    challengeGuideUpdate = nullptr;
}

}  // namespace game
