#pragma once
// Daily-task kinds belong to the task table; the player's files reach them here too.
#include "game/foundation/config/DayTaskType.h"
