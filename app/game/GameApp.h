#pragma once
#include "app/game/Options.h"

namespace app {

// Sets up the engine's services from the options, runs the frame loop, then writes the dumps.
class GameApp {
public:
    explicit GameApp(Options options) : options_(std::move(options)) {}
    // Exit code of the run.
    int Run();

private:
    void InstallServices();
    void RunFrames();
    bool WriteOutputs();

    Options options_;
    int logSink_ = 0;
};

}  // namespace app
