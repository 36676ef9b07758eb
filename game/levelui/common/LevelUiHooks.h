#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// Calls from the level interface into services built elsewhere: the challenge run and its guide. Each
// service installs its handler once; until then each call does the safe thing noted and each read answers
// the neutral value noted. Clear removes them (tests).
struct LevelUiHooks {
    // Challenge run: percent of the run done (0); the run's position, 1-based (1); the level in play (1);
    // a lost run with its reason (nothing); the run started again in its scene (logged).
    static inline std::function<int32_t()> challengeLevelProgress;
    static inline std::function<int32_t()> challengeLevelIndex;
    static inline std::function<int32_t()> curChallengeLevel;
    static inline std::function<void(const std::string&)> challengeLose;
    static inline std::function<void()> resetChallenge;
    // The goose kinds of a fruit level (none).
    static inline std::function<std::vector<int32_t>(int32_t, bool)> sheepLevelMechanismList;
    // Challenge guide: started (and told not to open the sign-in by itself); a step shown on a node.
    static inline std::function<void()> challengeGuideInit;
    static inline std::function<void(int32_t, engine::GameObject*, bool)> challengeGuideUpdate;

    static int32_t ChallengeLevelProgress();
    static int32_t ChallengeLevelIndex();
    static int32_t CurChallengeLevel();
    static void ChallengeLose(const std::string& reason);
    static void ResetChallenge();
    static std::vector<int32_t> SheepLevelMechanismList(int32_t level, bool isNew);
    static void ChallengeGuideInit();
    static void ChallengeGuideUpdate(int32_t step, engine::GameObject* node, bool flag);

    static void Clear();
};

}  // namespace game
