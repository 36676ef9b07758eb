#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/config/CloudData.h"
#include "game/foundation/config/MovableData.h"
#include "tools/levelgen/model/BoardFrame.h"
#include "tools/levelgen/model/BoardState.h"
#include "tools/levelgen/model/ShapeBook.h"

namespace levelgen {

// The kind behind a mechanism id: its MovableType number and its value. None for an unknown id.
struct KindInfo {
    int32_t gooseType = 0;
    int32_t typeValue = 0;
};
using MechanismLookup = std::function<std::optional<KindInfo>(int32_t typeID)>;

// A level ready to be played by the model: the fixed set-up (board frame, shapes, the follow switch, the
// farmers' patrol areas) and the state at the first tap.
struct LevelModel {
    BoardFrame frame;
    ShapeBook shapes;
    bool followMove = true;  // the public "followSwitch"
    // Ground a patrolling farmer may stand on at some moment: any probe that meets it meets the farmer.
    struct FarmerZone {
        int piece = 0;
        Box2 box;
    };
    std::vector<FarmerZone> farmerZones;
    BoardState start;

    // Builds the model of a layout; false with the reason for a layout the game could not place.
    static bool FromLayout(const std::vector<game::MovableData>& movables,
                           const std::vector<game::CloudData>& clouds, const MechanismLookup& kinds,
                           const BoardFrame& frame, const ShapeBook& shapes, bool followMove, LevelModel& out,
                           std::string* error);
    // The mechanism table of the loaded configuration.
    static MechanismLookup ConfigKinds();

    // Recomputes farmerZones from the farmers of start.
    void UpdateFarmerZones();
};

}  // namespace levelgen
