#pragma once
#include <memory>
#include <optional>

#include "app/game/InputScript.h"
#include "app/game/Options.h"

namespace engine {
class DesktopHost;
class DesktopMakerSdk;
class DesktopMakerServices;
}  // namespace engine

namespace app {

// Sets up the engine's services from the options, runs the frame loop, then writes the dumps.
class GameApp {
  public:
    explicit GameApp(Options options);
    ~GameApp();
    // Exit code of the run.
    int Run();

  private:
    // False when a setting can't be used (the error is logged).
    bool InstallServices();
    bool InstallRenderer();
    void RunFrames();
    bool WriteOutputs();
    // Starts the SDK when settings name a usable game server; otherwise the game stays local.
    void StartSdk(const std::string& dataDir);

    Options options_;
    int logSink_ = 0;
    std::optional<InputScript> script_;
    std::shared_ptr<engine::DesktopHost> host_;
    std::unique_ptr<engine::DesktopMakerSdk> makerSdk_;
    std::unique_ptr<engine::DesktopMakerServices> makerServices_;
};

}  // namespace app
