#pragma once
// Award kinds belong to the award table; the player's files reach them here too.
#include "game/foundation/config/AwardType.h"
