// levelgen: generates the shipped main-mode and hard-challenge layouts from the level tables and writes
// them into the layout tables (levelMap.json, hardLevelMap.json); each layout is proven solvable.
//
//   levelgen [--content DIR] [--seed N] [--check] [--verbose]
//
// --check writes nothing and fails when the tables differ from what would be written, or when the board of
// a level that introduces a kind shows another number than the kind's dialog tells.
// Exit status: 0 done (or up to date), 1 a layout could not be made or --check found a difference, 2 bad use.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"
#include "tools/levelgen/cli/CommandLine.h"
#include "tools/levelgen/gen/ContentGenerator.h"
#include "tools/levelgen/gen/IntroducedKindCheck.h"

using namespace levelgen;

int main(int argc, char** argv) {
    CommandLine cl;
    std::string error;
    if (!cl.Parse(argc, argv, {"content", "seed"}, {"check", "verbose", "help"}, &error) || cl.Has("help")) {
        std::fprintf(stderr,
                     "levelgen: %s\nusage: levelgen [--content DIR] [--seed N] [--check] [--verbose]\n",
                     cl.Has("help") ? "help" : error.c_str());
        return 2;
    }
    const auto seed = cl.Int("seed", static_cast<long long>(ContentGenerator::kDefaultSeed), &error);
    if (!seed) {
        std::fprintf(stderr, "levelgen: %s\n", error.c_str());
        return 2;
    }
    engine::Log::SetConsole(false);
    int loadErrors = 0;
    const int sink = engine::Log::AddSink([&](engine::LogLevel l, const std::string& text) {
        if (l == engine::LogLevel::Error) {
            ++loadErrors;
            std::fprintf(stderr, "%s\n", text.c_str());
        }
    });
    const std::string content = cl.Get("content", VANDRA_CONTENT_DIR);
    const std::string configDir = content + "/" + game::ConfigManager::ConfigFolder;
    game::ConfigManager::Ins().LoadAll(configDir);
    engine::Log::RemoveSink(sink);
    if (loadErrors > 0) {
        std::fprintf(stderr, "levelgen: the configuration did not load cleanly\n");
        return 2;
    }
    ContentGenerator generator(static_cast<uint64_t>(*seed));
    ContentGenerator::Report report;
    if (!generator.Run(report, &error)) {
        std::fprintf(stderr, "levelgen: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& line : report.lines)
        if (cl.Has("verbose")) std::printf("%s\n", line.c_str());
    std::printf("levelgen: %zu main and %zu hard layouts, every one solved\n", report.main.size(),
                report.hard.size());
    if (!report.warnings.empty()) std::fprintf(stderr, "%s", report.warnings.c_str());
    if (cl.Has("check")) {
        bool same = true;
        // The shipped board of a level that introduces a kind must show the number its dialog tells.
        for (const std::string& line : IntroducedKindCheck::Disagreements([](int32_t id) {
                 auto map = game::ConfigManager::Ins().getLevelMap(id);
                 return map ? &map->movables : nullptr;
             })) {
            std::printf("levelgen: %s\n", line.c_str());
            same = false;
        }
        for (const auto& [file, text] : generator.Tables(report, configDir, &error)) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() != text) {
                std::printf("levelgen: %s differs from the generated layouts\n", file.c_str());
                same = false;
            }
        }
        if (!error.empty()) {
            std::fprintf(stderr, "levelgen: %s\n", error.c_str());
            return 1;
        }
        return same ? 0 : 1;
    }
    if (!generator.Write(report, configDir, &error)) {
        std::fprintf(stderr, "levelgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("levelgen: wrote %s/levelMap.json and %s/hardLevelMap.json\n", configDir.c_str(),
                configDir.c_str());
    return 0;
}
