#pragma once
#include <string>

#include "engine/core/Json.h"
#include "tools/levelgen/model/LevelModel.h"
#include "tools/levelgen/script/ScreenMapper.h"
#include "tools/levelgen/solve/SolveResult.h"

namespace levelgen {

// Turns a solution into pointer events for the game's --input option: a click per tap, a press and
// release for an elephant sent off, a press, slide and release against its facing for an elephant turned.
// Times are the solution's tap times after a start offset (the first tap waits for the level's entry).
class TapScriptWriter {
  public:
    struct Options {
        double start = 6.0;        // seconds of game time at the first tap
        double holdSeconds = 0.1;  // an elephant press lasts this long
        float slidePixels = 40.f;  // an elephant slide's length
    };

    TapScriptWriter(const LevelModel& model, const ScreenMapper& mapper, Options options)
        : model_(model), mapper_(mapper), options_(options) {}

    // The events of the solution's steps, replayed on the model to know where each piece stands when it is
    // tapped. False with the reason when a step does not replay.
    bool Write(const SolveResult& solution, engine::Json& events, std::string* error) const;
    static bool Save(const engine::Json& events, const std::string& path, std::string* error);

  private:
    const LevelModel& model_;
    const ScreenMapper& mapper_;
    Options options_;
};

}  // namespace levelgen
