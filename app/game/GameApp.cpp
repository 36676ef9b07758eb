#include "app/game/GameApp.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/assets/AssetManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneDump.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"

namespace app {
namespace {

// The system clock seen from a fixed zone (--tz without --now).
class ZonedSystemClock : public engine::WallClock {
public:
    explicit ZonedSystemClock(int offset) : offset_(offset) {}
    int64_t NowMs() const override { return engine::SystemClock().NowMs(); }
    int LocalOffsetSeconds(int64_t) const override { return offset_; }

private:
    int offset_;
};

bool WriteJsonFile(const std::string& path, const engine::Json& j) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::Log::Error("cannot write " + path);
        return false;
    }
    out << j.dump(2) << "\n";
    return bool(out);
}

constexpr int64_t kDefaultHeadlessFrames = 300;

}  // namespace

void GameApp::InstallServices() {
    if (!options_.logFile.empty()) {
        auto file = std::make_shared<std::ofstream>(options_.logFile, std::ios::trunc);
        if (*file) {
            logSink_ = engine::Log::AddSink([file](engine::LogLevel level, const std::string& text) {
                *file << "[" << engine::ToString(level) << "] " << text << "\n";
                file->flush();
            });
        } else {
            engine::Log::Error("cannot open log file " + options_.logFile);
        }
    }
    if (options_.nowMs)
        engine::WallClock::Set(std::make_shared<engine::SimulatedClock>(*options_.nowMs, options_.tzOffsetSeconds));
    else if (options_.tzOffsetSeconds)
        engine::WallClock::Set(std::make_shared<ZonedSystemClock>(*options_.tzOffsetSeconds));
    if (options_.seed) engine::Random::Seed(*options_.seed);
    if (!options_.assetsDir.empty()) engine::AssetManager::SetRoot(options_.assetsDir);
}

void GameApp::RunFrames() {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    auto last = start;
    int64_t maxFrames = options_.frames.value_or(-1);
    if (options_.headless && !options_.frames && !options_.seconds) maxFrames = kDefaultHeadlessFrames;
    for (int64_t frame = 0; !engine::Engine::quitRequested(); ++frame) {
        if (maxFrames >= 0 && frame >= maxFrames) break;
        if (options_.seconds && engine::Time::unscaledTime() >= *options_.seconds - 1e-9) break;
        auto now = clock::now();
        double real = std::chrono::duration<double>(now - start).count();
        float dt;
        if (options_.fixedStep) {
            dt = static_cast<float>(*options_.fixedStep);
            real = engine::Time::realtimeSinceStartup() + dt;
        } else {
            dt = frame == 0 ? 1.f / 60.f : std::min(0.1f, static_cast<float>(std::chrono::duration<double>(now - last).count()));
        }
        last = now;
        engine::Engine::Step(dt, real);
        if (!options_.headless && !options_.fixedStep) {
            int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
            auto frameEnd = now + std::chrono::microseconds(1000000 / fps);
            std::this_thread::sleep_until(frameEnd);
        }
    }
}

bool GameApp::WriteOutputs() {
    bool ok = true;
    if (!options_.dumpScene.empty()) ok &= WriteJsonFile(options_.dumpScene, engine::DumpScene());
    return ok;
}

int GameApp::Run() {
    InstallServices();
    engine::World::Get().SetActiveSceneName("Start");
    RunFrames();
    bool ok = WriteOutputs();
    if (logSink_) engine::Log::RemoveSink(logSink_);
    return ok ? 0 : 1;
}

}  // namespace app
