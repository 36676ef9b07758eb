// fruitsolve: can a shipped fruit level be cleared, and how; optionally the taps as a game input file.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/fruitgen/gen/FruitTables.h"
#include "tools/fruitgen/script/FruitTapScript.h"
#include "tools/fruitgen/solve/FruitSolver.h"

// Returns 0 when the level is solved, 1 when it is not, and 2 for bad arguments, a level that
// cannot be loaded or an output file that cannot be written.
int main(int argc, char** argv) {
    int level = 0;
    int nodeLimit = 200000;
    double start = 3.0;
    std::string inputOut;
    std::string config = std::string(VANDRA_CONTENT_DIR) + "/Assets/Config";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument and moves i past it, or gives null at the end of the list.
        // The && calls it only after the option's name has matched, so no other option's value is
        // used up; on null the chain falls through to the usage text.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--level" && (v = next()))
            level = std::atoi(v);
        else if (a == "--node-limit" && (v = next()))
            nodeLimit = std::atoi(v);
        else if (a == "--start" && (v = next()))
            start = std::atof(v);
        else if (a == "--input-out" && (v = next()))
            inputOut = v;
        else if (a == "--config" && (v = next()))
            config = v;
        else {
            std::cerr << "usage: fruitsolve --level N [--input-out FILE] [--start S] [--node-limit N] "
                         "[--config DIR]\n";
            return 2;
        }
    }
    fruitgen::FruitTables tables;
    std::string error;
    if (!fruitgen::FruitTables::Load(config, tables, &error)) {
        std::cerr << "fruitsolve: " << error << "\n";
        return 2;
    }
    auto row = tables.rows.find(level);
    fruitgen::FruitLayout layout;
    // The || reads the layout only when the row was found. For an unknown level error is therefore
    // still empty and the message ends after the number.
    if (row == tables.rows.end() || !tables.LayoutOf(row->second, layout, &error)) {
        std::cerr << "fruitsolve: no fruit level " << level << " " << error << "\n";
        return 2;
    }
    const auto result = fruitgen::FruitSolver({}, nodeLimit).Solve(layout);
    if (!result.solved) {
        // Reaching the node limit is reported apart, since a search that was cut short does not
        // show that the level has no solution.
        std::cout << "fruitsolve: level " << level << " not solved"
                  << (result.limitReached ? " (node limit)" : "") << " after " << result.nodes << " boards\n";
        return 1;
    }
    for (const auto& s : result.steps)
        std::cout << "tap goose " << layout.pieces[static_cast<size_t>(s.piece)].index << " on cell "
                  << s.cell << " at " << s.time << " s" << (s.left ? ", leaves" : "") << "\n";
    if (!inputOut.empty()) {
        std::ofstream out(inputOut, std::ios::trunc);
        const auto events =
            fruitgen::FruitTapScript::Events(layout, result, start, fruitgen::FruitTapScript::FruitPose());
        out << "[\n";
        // Writes a JSON array with one event to a line and no comma after the last.
        for (size_t i = 0; i < events.size(); ++i)
            out << "  " << events[i].dump() << (i + 1 < events.size() ? ",\n" : "\n");
        out << "]\n";
        if (!out) {
            std::cerr << "fruitsolve: cannot write " << inputOut << "\n";
            return 2;
        }
    }
    return 0;
}
