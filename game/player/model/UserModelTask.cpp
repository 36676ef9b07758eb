#include "game/player/model/UserModel.h"

namespace game {

void UserModel::resetDayTask() {
    // Daily tasks are drawn once the task rules exist.
}

}  // namespace game
