#pragma once
#include <cstdint>
#include <string>

#include "tools/levelgen/model/LevelModel.h"

namespace levelgen {

// A shipped level as the game would start it, from the loaded configuration (ConfigManager).
struct LoadedLevel {
    LevelModel model;
    int32_t level = 0;     // the row played
    int32_t layoutId = 0;  // the layout of that row
    float lvProp = 1.f;
    bool rotated = false;
};

class LevelLoader {
  public:
    // A main-mode level: levels past the last configured one play the looped rows; dynamic takes the row's
    // dynamicsLevel layout when it has one. The board scale is the row's lvProp on the reference screen.
    static bool Main(int32_t level, bool dynamic, LoadedLevel& out, std::string* error);
    // A hard-challenge level; scaleCut is taken off the board scale (the first level of a challenge scene
    // is drawn 0.05 smaller).
    static bool Hard(int32_t level, float scaleCut, LoadedLevel& out, std::string* error);
    // The public "followSwitch" (the follow move is on when it is 1).
    static bool FollowSwitch();
};

}  // namespace levelgen
