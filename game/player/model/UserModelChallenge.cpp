#include "game/player/model/UserModel.h"

namespace game {

// Minimal daily-challenge rules until the challenge model replaces this file: the challenge stays locked.
bool UserModel::CheckDailyChallengeData(bool /*isNewDay*/) { return false; }

}  // namespace game
