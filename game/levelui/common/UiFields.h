#pragma once
// The field reader moved down to the view layer, so that screens below the level interface share it.
#include "game/foundation/view/UiFields.h"
