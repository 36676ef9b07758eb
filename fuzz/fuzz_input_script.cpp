// The file of --input: read as the executable reads it, then fed for a few frames with every target
// found. A bad file is refused with a message; a good one never throws.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game/InputScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path file = [] {
        engine::Log::SetConsole(false);
        return fs::temp_directory_path() / ("vandra_fuzz_input_" + std::to_string(::getpid()) + ".json");
    }();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string error;
    auto script = app::InputScript::Load(file.string(), &error);
    if (!script) {
        if (error.empty()) std::abort();
        return 0;
    }
    engine::Engine::Reset();
    const auto anywhere = [](const std::string&) -> std::optional<engine::Vec2> {
        return engine::Vec2{10.f, 20.f};
    };
    for (int frame = 0; frame < 8; ++frame) {
        script->Feed(anywhere);
        engine::Engine::Step(0.25f);
    }
    return 0;
}
