// The preferences file as found on disk: opened, read, changed, saved and opened again. Whatever the
// file held, the store opens, and what it saved reads back the same.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/FilePreferences.h"
#include "engine/storage/JsonText.h"

namespace fs = std::filesystem;

namespace {
const fs::path& Dir() {
    static const fs::path dir = [] {
        engine::Log::SetConsole(false);
        fs::path d = fs::temp_directory_path() / ("vandra_fuzz_prefs_" + std::to_string(::getpid()));
        return d;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& dir = Dir();
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / engine::FilePreferences::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string kept;
    bool saved = false;
    {
        engine::FilePreferences prefs(dir);
        kept = prefs.GetString("vandra_game_qesh");
        (void)prefs.HasKey("vandra_game_qesh_backup");
        prefs.SetString("fuzz", std::string(reinterpret_cast<const char*>(data), size));
        saved = prefs.Save();
    }
    engine::FilePreferences again(dir);
    if (again.GetString("vandra_game_qesh") != kept) std::abort();
    // A text that is not UTF-8 is stored mended; any other reads back as it was written.
    const std::string written(reinterpret_cast<const char*>(data), size);
    if (saved && engine::JsonText::IsValidUtf8(written) && again.GetString("fuzz") != written) std::abort();
    return 0;
}
