// levelsolve: decides by the game's rules whether a shipped level can be cleared and prints the winning
// taps; --input-out writes them as an --input file for the game.
//
//   levelsolve --level N [--dynamic] [--input-out FILE] [--start SECONDS] [--fov DEGREES]
//   levelsolve --hard N [--scale-cut 0.05] [--input-out FILE]
//   common: [--content DIR] [--node-limit K]
//
// Exit status: 0 solved, 1 not solved (unsolvable or the node limit was reached), 2 bad use or data.
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/level/grid/GridData.h"
#include "tools/levelgen/cli/CommandLine.h"
#include "tools/levelgen/model/LevelLoader.h"
#include "tools/levelgen/script/TapScriptWriter.h"
#include "tools/levelgen/solve/Solver.h"

using namespace levelgen;

namespace {

// Returns the status for bad use, so main can report and leave in one statement.
int Usage(const std::string& why) {
    std::fprintf(
        stderr,
        "levelsolve: %s\n"
        "usage: levelsolve --level N [--dynamic] | --hard N [--scale-cut S]\n"
        "       [--content DIR] [--node-limit K] [--input-out FILE] [--start SECONDS] [--fov DEGREES]\n",
        why.c_str());
    return 2;
}

const char* ActionName(Action::Kind k) {
    switch (k) {
        case Action::Kind::Tap:
            return "tap";
        case Action::Kind::Press:
            return "press";
        case Action::Kind::Swipe:
            return "slide";
    }
    // Reached only for a value outside the enumerators above; the switch has no default.
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    std::string error;
    if (!cl.Parse(argc, argv,
                  {"level", "hard", "content", "node-limit", "input-out", "start", "fov", "scale-cut"},
                  {"dynamic", "help"}, &error))
        return Usage(error);
    if (cl.Has("help")) return Usage("help");
    // Equal answers mean that neither or both were given, and either case is refused.
    if (cl.Has("level") == cl.Has("hard")) return Usage("give one of --level N and --hard N");
    // The fallback 0 is never used here, as the test above guarantees that the chosen option is
    // present.
    const auto level = cl.Int(cl.Has("level") ? "level" : "hard", 0, &error);
    const auto limit = cl.Int("node-limit", 200000, &error);
    const auto start = cl.Real("start", 6.0, &error);
    const auto cut = cl.Real("scale-cut", 0.0, &error);
    const auto fov = cl.Real("fov", CameraPose::ShippedFieldOfView(), &error);
    // These tests ask whether a value was read, not whether it is zero, so "--level 0" passes
    // them. The five conversions have all run by now, and error holds the last failure.
    if (!level || !limit || !start || !cut || !fov) return Usage(error);
    if (*limit < 1 || *start < 0.0) return Usage("--node-limit must be positive and --start not negative");

    engine::Log::SetConsole(false);
    int loadErrors = 0;
    // The result of loading is judged by counting error messages. The sink refers to loadErrors, a
    // local of main, so each return below removes it first; it stays active through solving so
    // that later errors are still printed.
    const int sink = engine::Log::AddSink([&](engine::LogLevel l, const std::string& text) {
        if (l == engine::LogLevel::Error) {
            ++loadErrors;
            std::fprintf(stderr, "%s\n", text.c_str());
        }
    });
    const std::string content = cl.Get("content", VANDRA_CONTENT_DIR);
    game::ConfigManager::Ins().LoadAll(content + "/" + game::ConfigManager::ConfigFolder);
    if (loadErrors > 0) {
        engine::Log::RemoveSink(sink);
        std::fprintf(stderr, "levelsolve: the configuration did not load cleanly\n");
        return 2;
    }

    LoadedLevel loaded;
    const bool hard = cl.Has("hard");
    // --scale-cut reaches only hard levels and --dynamic only main ones; given with the other
    // mode, they have no effect.
    const bool ok =
        hard ? LevelLoader::Hard(static_cast<int32_t>(*level), static_cast<float>(*cut), loaded, &error)
             : LevelLoader::Main(static_cast<int32_t>(*level), cl.Has("dynamic"), loaded, &error);
    if (!ok) {
        engine::Log::RemoveSink(sink);
        std::fprintf(stderr, "levelsolve: %s\n", error.c_str());
        return 2;
    }
    Solver::Options options;
    options.nodeLimit = static_cast<int>(*limit);
    Solver solver(loaded.model, options);
    const SolveResult result = solver.Solve();
    // Printed for unsolved levels too, so the status and the node count show how the search ended.
    std::printf("%s level %d (layout %d): %s, %zu taps, %d nodes\n", hard ? "hard" : "main", loaded.level,
                loaded.layoutId, SolveResult::StatusName(result.status), result.steps.size(), result.nodes);
    const auto& grid = game::GridData::Ins();
    for (size_t i = 0; i < result.steps.size(); ++i) {
        const SolveStep& s = result.steps[i];
        // Steps carry a cell number; the grid turns it into the row and column for reading.
        const auto rc = grid.GetRowCol(s.cell);
        std::printf("%4zu  t=%7.3f  %-5s goose \"%s\" at cell %d (row %d, col %d)%s, %d left\n", i + 1,
                    s.time, ActionName(s.action.kind), s.index.c_str(), s.cell, rc.row, rc.col,
                    s.clean ? "" : " (bumps)", s.removed);
    }
    int status = result.solved() ? 0 : 1;
    // An unsolved level writes no file even when --input-out is given, and the status stays 1.
    if (result.solved() && cl.Has("input-out")) {
        // The camera depends on the mode, and the mapper below is built from it, so the pose has
        // to match the level that was solved. --fov applies to both modes.
        const CameraPose pose = hard ? CameraPose::Challenge(static_cast<float>(*fov))
                                     : CameraPose::MainMode(static_cast<float>(*fov));
        const ScreenMapper mapper(pose, loaded.model.frame);
        TapScriptWriter::Options scriptOptions;
        // The value of --start, 6 seconds unless given.
        scriptOptions.start = *start;
        const TapScriptWriter writer(loaded.model, mapper, scriptOptions);
        engine::Json events;
        // Saving is tried only after the events were made. A failure in either turns the status of
        // a solved level from 0 into 2.
        if (!writer.Write(result, events, &error) ||
            !TapScriptWriter::Save(events, cl.Get("input-out"), &error)) {
            std::fprintf(stderr, "levelsolve: %s\n", error.c_str());
            status = 2;
        } else {
            std::printf("wrote %zu pointer events to %s\n", events.size(), cl.Get("input-out").c_str());
        }
    }
    engine::Log::RemoveSink(sink);
    return status;
}
