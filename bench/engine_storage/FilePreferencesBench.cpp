/*
 * Times saving a filled preference store to disk. The store is filled once, before the loop, and
 * its values do not change between the timed saves. It lives in a temporary directory named after
 * the process id, which is removed before and after the run.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/FilePreferences.h"

namespace {

// A store the size of a full player profile: 40 keys, a few long JSON texts among short ones.
void BM_FilePreferencesSave40Keys(benchmark::State& state) {
    engine::Log::SetConsole(false);
    auto dir = std::filesystem::temp_directory_path() / ("vandra-prefs-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        // The enclosing block destroys the store before its directory is removed.
        engine::FilePreferences prefs(dir);
        for (int i = 0; i < 40; ++i) {
            // Keys 0, 8, 16, 24 and 32 get 2,000 characters each; the other 35 get a short JSON
            // text.
            std::string value =
                i % 8 == 0 ? std::string(2000, 'x') : "{\"level\":" + std::to_string(i) + ",\"鹅\":0.1}";
            prefs.SetString("key_" + std::to_string(i), value);
        }
        for (auto _ : state) {
            if (!prefs.Save()) state.SkipWithError("save failed");
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FilePreferencesSave40Keys)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
