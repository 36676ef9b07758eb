/*
 * Replays a solution step by step on a copy of the start state and writes the pointer events for
 * each step. Events are made before the step is applied, since a swipe depends on the facing the
 * elephant has at that moment. Save then writes the finished array to disk.
 */
#include "tools/levelgen/script/TapScriptWriter.h"

#include <cmath>
#include <fstream>
#include <glm/geometric.hpp>

#include "game/level/grid/GridData.h"
#include "tools/levelgen/sim/TapSimulator.h"

namespace levelgen {

namespace {

// A time of 1.23456 becomes 1.235 and a coordinate of 100.26 becomes 100.3.
engine::Json Event(double time, const char* action, const glm::vec2& at) {
    // Whole milliseconds and tenths of a pixel keep the file readable.
    return engine::Json{{"time", std::round(time * 1000.0) / 1000.0},
                        {"action", action},
                        {"x", std::round(static_cast<double>(at.x) * 10.0) / 10.0},
                        {"y", std::round(static_cast<double>(at.y) * 10.0) / 10.0}};
}

}  // namespace

bool TapScriptWriter::Write(const SolveResult& solution, engine::Json& events, std::string* error) const {
    // Earlier content is dropped at once. After a false return the array holds the events up to
    // the failing step, so it is usable only on true.
    events = engine::Json::array();
    BoardState state = model_.start;
    const TapSimulator sim(model_);
    for (size_t i = 0; i < solution.steps.size(); ++i) {
        const SolveStep& step = solution.steps[i];
        // Checked before the id is used as an index into the pieces.
        if (step.action.piece < 0 || static_cast<size_t>(step.action.piece) >= state.pieces.size()) {
            if (error) *error = "step " + std::to_string(i) + " names no piece";
            return false;
        }
        const Mover& p = state.pieces[static_cast<size_t>(step.action.piece)];
        // The pointer aims at the centre of the cell the solver chose, not at the piece's own
        // position, which for a long piece may be another cell.
        const glm::vec2 cell = game::GridData::Ins().GetWorldPositionByIndex(step.cell);
        const glm::vec2 at = mapper_.BoardToScript(cell);
        const double t = options_.start + step.time;
        switch (step.action.kind) {
            case Action::Kind::Tap:
                events.push_back(Event(t, "click", at));
                break;
            case Action::Kind::Press:
                events.push_back(Event(t, "down", at));
                events.push_back(Event(t + options_.holdSeconds, "up", at));
                break;
            case Action::Kind::Swipe: {
                // The finger moves against the elephant's facing.
                const glm::vec2 back = mapper_.BoardToScript(cell - p.Forward());
                // The direction is measured between two projected points, so a rotated board or
                // tilted camera is accounted for. Only the direction is kept; the length comes
                // from slidePixels.
                glm::vec2 dir = back - at;
                const float len = glm::length(dir);
                // If both points fall on nearly the same pixel, the slide goes straight down the
                // screen instead of dividing by zero.
                dir = len > 1e-4f ? dir / len : glm::vec2(0.f, 1.f);
                const glm::vec2 end = at + dir * options_.slidePixels;
                events.push_back(Event(t, "down", at));
                // With a hold of 0.1 seconds the press is at t, the slide at t + 0.05 and the
                // release at t + 0.1.
                events.push_back(Event(t + options_.holdSeconds * 0.5, "move", end));
                events.push_back(Event(t + options_.holdSeconds, "up", end));
                break;
            }
        }
        // p refers into state, so this call may change the piece behind it and has to come after
        // the events.
        const Outcome out = sim.Apply(state, step.action);
        if (!out.settled || state.failed) {
            if (error) *error = "step " + std::to_string(i) + " does not replay on the board";
            return false;
        }
    }
    return true;
}

bool TapScriptWriter::Save(const engine::Json& events, const std::string& path, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    out << "[\n";
    // One event per line, with a comma after each but the last; an empty array still gives valid
    // JSON.
    for (size_t i = 0; i < events.size(); ++i)
        out << "  " << events[i].dump() << (i + 1 < events.size() ? ",\n" : "\n");
    out << "]\n";
    // Pushes buffered data out so that a write error shows in the stream test below.
    out.flush();
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace levelgen
