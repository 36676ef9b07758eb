#pragma once
// The tries of the day moved to the challenge model, which the home screens share.
#include "game/challenge/model/ChallengeTries.h"
