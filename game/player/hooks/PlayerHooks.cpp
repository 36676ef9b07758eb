/*
 * Empties every handler slot, returning the wrappers to their neutral answers; a slot added to the
 * struct must be cleared here too.
 */
#include "game/player/hooks/PlayerHooks.h"

namespace game {

void PlayerHooks::Clear() {
    showAwardDialog = nullptr;
    showAwardCounts = nullptr;
    openDialog = nullptr;
    setUserRecord = nullptr;
    fpsMonitorInit = nullptr;
    isChallengeMode = nullptr;
    isFruitChallenge = nullptr;
    setPause = nullptr;
    progress = nullptr;
    gameTime = nullptr;
    playReportCount = nullptr;
    curChallengeLevel = nullptr;
}

}  // namespace game
