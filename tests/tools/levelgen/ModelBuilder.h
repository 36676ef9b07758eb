/*
 * Builds small boards by hand for the tests and plays actions on them. A list of G pieces goes
 * through Data into the movables a layout table holds, and Model turns these into a LevelModel
 * with the shipped shapes and the kinds of TestKinds, so no mechanism configuration has to be
 * loaded. Tap then applies an action to a BoardState, and At tells which cell a piece has reached
 * in it. Rows and columns are converted by game::GridData throughout, so the helpers agree with
 * the game on cells and points.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/grid/GridData.h"
#include "tools/levelgen/model/LevelModel.h"
#include "tools/levelgen/sim/TapSimulator.h"

namespace lgtest {

constexpr float kUp = 0.f, kRight = 90.f, kDown = 180.f, kLeft = 270.f;

// Mechanism ids of the tests: 11 a bomb of 3, 12 a bomb of 1, 13 a countdown of 10 s, 14 of 60 s,
// 15 an elephant, 16 a rebound goose, 17 a farmer, 18 a long goose.
inline levelgen::MechanismLookup TestKinds() {
    // Each entry gives the kind number first and its value second: 12 is kind 1 with value 1. Kind
    // 6 has no id here because clouds are passed as CloudData, not as pieces.
    return [](int32_t id) -> std::optional<levelgen::KindInfo> {
        switch (id) {
            case 11:
                return levelgen::KindInfo{1, 3};
            case 12:
                return levelgen::KindInfo{1, 1};
            case 13:
                return levelgen::KindInfo{2, 10};
            case 14:
                return levelgen::KindInfo{2, 60};
            case 15:
                return levelgen::KindInfo{3, 0};
            case 16:
                return levelgen::KindInfo{4, 0};
            case 17:
                return levelgen::KindInfo{5, 0};
            case 18:
                return levelgen::KindInfo{7, 0};
            default:
                // Ids outside the list have no kind, and that includes 0, the type of a plain
                // goose.
                return std::nullopt;
        }
    };
}

// One piece of a hand-made layout.
struct G {
    // Tests fill these fields by position, as in {15, 5, 0.f, 17}, so a new field belongs at the
    // end; inserted earlier, it would shift the values of existing boards.
    int row = 0;
    int col = 0;
    float yaw = 0.f;
    int32_t typeID = 0;
    // The cover: 1 for an eggshell, 2 for a switch.
    int32_t aType = 0;
    int32_t aVal = 0;
    std::vector<glm::vec3> paths = {};
};

// Leaves the world position unset; a test that needs it, such as the table writer's, sets it
// itself.
inline game::MovableData Data(const G& g) {
    game::MovableData m;
    m.index = std::to_string(game::GridData::Ins().GetIndex(g.row, g.col));
    m.typeID = g.typeID;
    m.eulerAngles = g.yaw;
    m.aType = g.aType;
    m.aVal = g.aVal;
    m.paths = g.paths;
    return m;
}

inline int32_t Cell(int row, int col) { return game::GridData::Ins().GetIndex(row, col); }

// Board point of a cell centre, for farmer paths.
inline glm::vec3 Point(int row, int col) {
    const glm::vec2 c = game::GridData::Ins().GetWorldPosition(row, col);
    return {c.x, 0.f, c.y};
}

inline levelgen::LevelModel Model(const std::vector<G>& pieces,
                                  const std::vector<game::CloudData>& clouds = {}, float scale = 1.f,
                                  bool rotated = false, bool followMove = true) {
    std::vector<game::MovableData> movables;
    for (const G& g : pieces) movables.push_back(Data(g));
    levelgen::LevelModel model;
    std::string error;
    // A layout that is refused fails the test with its reason, but the test goes on with the model
    // as it was left.
    EXPECT_TRUE(levelgen::LevelModel::FromLayout(movables, clouds, TestKinds(),
                                                 levelgen::BoardFrame::Make(scale, rotated),
                                                 levelgen::ShapeBook::Shipped(), followMove, model, &error))
        << error;
    return model;
}

// The cell a piece stands on now.
inline game::GridData::RowCol At(const levelgen::BoardState& s, int piece) {
    // The piece id is also its place in the state's pieces.
    const glm::vec2 p = s.pieces[static_cast<size_t>(piece)].pos;
    return game::GridData::Ins().GetGridPosition(p.x, p.y);
}

inline levelgen::Outcome Tap(const levelgen::LevelModel& model, levelgen::BoardState& state, int piece,
                             levelgen::Action::Kind kind = levelgen::Action::Kind::Tap) {
    // The simulator is made anew for each action, so what carries over from one tap to the next is
    // in state.
    return levelgen::TapSimulator(model).Apply(state, {kind, piece});
}

}  // namespace lgtest
