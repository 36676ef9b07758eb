/*
 * Runs the desktop game from start to exit code. Run installs the services from the options, asks
 * for the start scene, steps the engine frame by frame, writes the requested dumps and screenshot,
 * and then takes everything down. Setup order matters: the log file comes first so that later
 * errors reach it, and the renderer is chosen before the frame loop because that choice can switch
 * the run to headless. The SDK is optional, and when it does not start the game goes on locally.
 * Most services are installed as engine-wide state, while GameApp keeps the host, the SDK objects,
 * the input script and the log sink id.
 */
#include "app/game/GameApp.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/assets/AssetManager.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneDump.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/DesktopMakerSdk.h"
#include "engine/host/DesktopMakerServices.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererChoice.h"
#include "engine/storage/FilePreferences.h"
#include "engine/ui/tree/UiDump.h"
#include "game/foundation/common/util/GameData.h"
#include "game/player/report/ReportManager.h"
#include "game/startup/StartScene.h"
#include "sdk/facade/Tavik.h"
#include "sdk/manager/SdkSettings.h"

namespace app {
namespace {

// The system clock seen from a fixed zone (--tz without --now).
class ZonedSystemClock : public engine::WallClock {
  public:
    // The offset is in seconds and stays the same for each moment asked about, so there is no
    // daylight saving change.
    explicit ZonedSystemClock(int offset) : offset_(offset) {}
    int64_t NowMs() const override { return engine::SystemClock().NowMs(); }
    int LocalOffsetSeconds(int64_t) const override { return offset_; }

  private:
    int offset_;
};

bool WriteJsonFile(const std::string& path, const engine::Json& j) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent and needs no folder. An error from creating the folders
    // is not tested here, since opening the file then fails and is reported.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::Log::Error("cannot write " + path);
        return false;
    }
    out << j.dump(2) << "\n";
    return bool(out);
}

// The scene, and with the silent back end every sound started during the run, in order (tests count them).
engine::Json SceneWithSounds() {
    engine::Json scene = engine::DumpScene();
    // With another back end the "sounds" key is absent. With the silent one it is present even if
    // nothing played, as an empty array, so a test can tell the two cases apart.
    if (auto* silent = engine::AudioSystem::silent()) {
        engine::Json played = engine::Json::array();
        for (const auto& e : silent->events())
            if (e.kind == engine::SilentAudio::Event::Kind::Play)
                played.push_back({{"clip", e.address}, {"time", e.time}, {"loop", e.loop}});
        scene["sounds"] = std::move(played);
    }
    return scene;
}

constexpr int64_t kDefaultHeadlessFrames = 300;

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset. The last fallback is relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vandra";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/vandra";
    return "vandra-data";
}

}  // namespace

GameApp::GameApp(Options options) : options_(std::move(options)) {}
// Defined here because the header only forward-declares the SDK classes, and unique_ptr needs
// their full types to delete them.
GameApp::~GameApp() = default;

bool GameApp::InstallServices() {
    if (!options_.logFile.empty()) {
        // Shared, so that the sink keeps the file open after this method returns.
        auto file = std::make_shared<std::ofstream>(options_.logFile, std::ios::trunc);
        if (*file) {
            logSink_ = engine::Log::AddSink([file](engine::LogLevel level, const std::string& text) {
                *file << "[" << engine::ToString(level) << "] " << text << "\n";
                // Flushed after each message, so the file is complete up to the last message even
                // if the process dies.
                file->flush();
            });
        } else {
            // Not fatal: the run goes on without a file sink and logSink_ stays 0, which Run takes
            // as nothing to remove.
            engine::Log::Error("cannot open log file " + options_.logFile);
        }
    }
    // A given time replaces the clock altogether. A zone alone keeps the real time and fixes only
    // the offset. With neither, the clock is left as it is.
    if (options_.nowMs)
        engine::WallClock::Set(
            std::make_shared<engine::SimulatedClock>(*options_.nowMs, options_.tzOffsetSeconds));
    else if (options_.tzOffsetSeconds)
        engine::WallClock::Set(std::make_shared<ZonedSystemClock>(*options_.tzOffsetSeconds));
    if (options_.seed) engine::Random::Seed(*options_.seed);
    if (!options_.assetsDir.empty()) engine::AssetManager::SetRoot(options_.assetsDir);
    // Without the content there is nothing to show, not even a message: say so here instead.
    if (std::error_code assetsError;
        !std::filesystem::is_directory(engine::AssetManager::root() / "Assets", assetsError)) {
        engine::Log::Error("no game content: " + engine::AssetManager::root().string() +
                           " holds no Assets folder");
        return false;
    }

    std::string dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // The error code is tested rather than the return value, because create_directories also
    // returns false when the folder already exists.
    if (ec) {
        engine::Log::Error("cannot create data directory " + dataDir + ": " + ec.message());
        return false;
    }
    engine::Preferences::Set(std::make_shared<engine::FilePreferences>(dataDir));

    if (!InstallRenderer()) return false;

    engine::DesktopHostSettings host;
    host.video = options_.video == VideoAnswer::Fail    ? engine::VideoAnswer::Fail
                 : options_.video == VideoAnswer::Close ? engine::VideoAnswer::Close
                                                        : engine::VideoAnswer::Success;
    host_ = std::make_shared<engine::DesktopHost>(host);
    // Returns nothing on purpose of control flow: whatever happens inside, setup continues and the
    // game can be played locally.
    StartSdk(dataDir);

    if (!options_.inputFile.empty()) {
        std::string error;
        script_ = InputScript::Load(options_.inputFile, &error);
        if (!script_) {
            engine::Log::Error(error);
            return false;
        }
        // The hook runs ten below the input's own priority, so Feed queues events before the input
        // of the same frame is applied. It captures this, so it must not run once this object is
        // gone.
        engine::Engine::AddHook(
            engine::FramePhase::Input, [this] { script_->Feed(&engine::ui::FindUiElement); },
            engine::Input::kHookPriority - 10);
    }
    return true;
}

void GameApp::StartSdk(const std::string& dataDir) {
    const std::string path =
        options_.sdkSettings.empty() ? dataDir + "/sdk-settings.json" : options_.sdkSettings;
    std::error_code ec;
    // Only the default file may be absent without a word. A file named by --sdk-settings goes on
    // to Load, and a failure there is logged.
    if (options_.sdkSettings.empty() && !std::filesystem::exists(path, ec))
        return;  // no settings: local play
    std::string error;
    auto settings = tavik::SdkSettings::Load(path, &error);
    if (!settings) {
        engine::Log::Error(error + "; the game stays local");
        return;
    }
    engine::DesktopMakerSdkSettings maker;
    maker.settingsText = settings->dump();
    maker.dataDir = dataDir;
    maker.privacyAgrees = options_.sdkPrivacyAgrees;
    // Both SDK objects are made before InitSdk and held in members, so they live on after this
    // method.
    makerSdk_ = std::make_unique<engine::DesktopMakerSdk>(maker);
    engine::DesktopMakerServicesSettings services;
    services.adMode = options_.sdkAd;
    services.adDelaySeconds = options_.sdkAdDelay;
    services.modalConfirms = options_.sdkModalConfirms;
    services.pay.fails = options_.sdkPayFails;
    // Products are taken only when they form a JSON object; otherwise the default of the pay
    // settings stays.
    if (auto it = settings->find("products"); it != settings->end() && it->is_object())
        services.pay.products = *it;
    makerServices_ = std::make_unique<engine::DesktopMakerServices>(services);
    tavik::Tavik::InitSdk();
    // Leaving here keeps the event sink and GameData::isLocal untouched.
    if (!tavik::Tavik::IsStarted()) {
        engine::Log::Error("the SDK did not start; the game stays local");
        return;
    }
    // With an analytics address set up, the game's own events go to the SDK's analytics too.
    if (settings->contains("analyticsUrl"))
        game::ReportManager::eventSink = [](const std::string& name, const engine::Json& params) {
            tavik::Tavik::ReportEvent(name, params);
        };
    // The player record lives on the server only where the settings say so.
    game::GameData::isLocal = !settings->value("useArchive", false);
    engine::Log::Info(std::string("SDK started; player archive ") +
                      (game::GameData::isLocal ? "local" : "on the server"));
}

void GameApp::RunFrames() {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    auto last = start;
    // A negative count means no frame limit.
    int64_t maxFrames = options_.frames.value_or(-1);
    // Without a window nobody can close the game, so a headless run with no limit of its own gets
    // this one. At --fixed-step 0.02 it covers 6 seconds of game time.
    if (options_.headless && !options_.frames && !options_.seconds) maxFrames = kDefaultHeadlessFrames;
    for (int64_t frame = 0; !engine::Engine::quitRequested(); ++frame) {
        // Limits are tested before the step, so --frames 0 runs no frame and --frames 3 runs
        // frames 0, 1 and 2.
        if (maxFrames >= 0 && frame >= maxFrames) break;
        // The small tolerance keeps a rounding error in the summed steps from costing an extra
        // frame.
        if (options_.seconds && engine::Time::unscaledTime() >= *options_.seconds - 1e-9) break;
        auto now = clock::now();
        double real = std::chrono::duration<double>(now - start).count();
        float dt;
        if (options_.fixedStep) {
            dt = static_cast<float>(*options_.fixedStep);
            // Real time advances by the same step, so a fixed-step run does not depend on the
            // speed of the machine.
            real = engine::Time::realtimeSinceStartup() + dt;
        } else {
            // The first frame has no previous one to measure from and takes 1/60 s. Later steps
            // are capped at 0.1 s, so a 2 s stall moves the game by 0.1 s only.
            dt = frame == 0
                     ? 1.f / 60.f
                     : std::min(0.1f, static_cast<float>(std::chrono::duration<double>(now - last).count()));
        }
        // Holds the time from before the step, so the next measured step includes this frame's
        // work and its sleep.
        last = now;
        engine::Engine::Step(dt, real);
        // Headless and fixed-step runs go as fast as they can. Otherwise the frame end is counted
        // from the frame's start: at 60 fps that is 16666 microseconds, and a frame that took
        // longer does not sleep.
        if (!options_.headless && !options_.fixedStep) {
            int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
            auto frameEnd = now + std::chrono::microseconds(1000000 / fps);
            std::this_thread::sleep_until(frameEnd);
        }
    }
}

bool GameApp::InstallRenderer() {
    engine::RendererChoice choice;
    choice.kind = options_.renderer;
    choice.window = !options_.headless;
    choice.screenshot = !options_.screenshot.empty();
    auto renderer = choice.Make({});
    const std::string name = renderer->backendName();
    // The suffix has 7 characters. The size test comes first because the subtraction would wrap
    // round on a shorter name.
    const bool windowed = name.size() > 7 && name.compare(name.size() - 7, 7, "-window") == 0;
    if (!options_.headless && !windowed) {
        engine::Log::Warning("no window: running headless");
        // RunFrames reads this flag later, so a run that falls back here is not paced and stops at
        // the default frame limit unless one was given.
        options_.headless = true;
    }
    // Off screen, frames are drawn only for the screenshot, so the run costs what a headless one does.
    if (choice.screenshot && name == "none" && options_.renderer != engine::RendererKind::None) {
        engine::Log::Error("cannot draw off screen");
        return false;
    }
    engine::Renderer::SetCurrent(std::move(renderer));
    if (windowed) engine::AudioSystem::UseSdlMixer();
    return true;
}

bool GameApp::WriteOutputs() {
    bool ok = true;
    // The &= operator evaluates its right side even when ok is already false, so one failed output
    // does not hold back the others.
    if (!options_.dumpScene.empty()) ok &= WriteJsonFile(options_.dumpScene, SceneWithSounds());
    if (!options_.dumpUi.empty()) ok &= WriteJsonFile(options_.dumpUi, engine::ui::UiDump());
    if (!options_.screenshot.empty()) {
        auto* renderer = engine::Renderer::current();
        if (!renderer || !renderer->SaveScreenshot(options_.screenshot)) {
            engine::Log::Error("cannot save screenshot " + options_.screenshot);
            ok = false;
        }
    }
    return ok;
}

// Returns 0 on success, 1 when an output could not be written and 2 when setup failed.
int GameApp::Run() {
    if (!InstallServices()) {
        if (logSink_) engine::Log::RemoveSink(logSink_);
        return 2;
    }
    // The game begins in its start scene: the persistent services and the loading screen.
    game::StartScene::Register();
    engine::SceneLoader::LoadSceneAsync(game::StartScene::kName);
    RunFrames();
    // Must come before the teardown below, since the dumps read the live scene and the screenshot
    // needs the current renderer. The extra frames stepped while waiting for saves therefore do
    // not show in them.
    bool ok = WriteOutputs();
    // Saves on their way to the game server are let through (for a few seconds at most) before the exit.
    tavik::Tavik::BeginExit();
    // Counted on the steady clock, so --fixed-step does not stretch or shorten the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (tavik::Tavik::IsStarted() && tavik::Tavik::pendingRequests() > 0 &&
           std::chrono::steady_clock::now() < deadline) {
        // The engine keeps stepping so that pending requests can make progress.
        engine::Engine::Step(1.f / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Ends routines and destroys the world while every module is still loaded.
    engine::Engine::Reset();
    // The renderer stays current until the world is gone.
    engine::Renderer::SetCurrent(nullptr);
    // Removed last, so messages logged during the teardown still reach the file.
    if (logSink_) engine::Log::RemoveSink(logSink_);
    return ok ? 0 : 1;
}

}  // namespace app
