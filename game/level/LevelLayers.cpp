#include "game/level/LevelLayers.h"

namespace game {

namespace {

// Names for dumps and for masks written as names in templates.
const bool kLayersNamed = [] {
    engine::LayerMask::SetLayerName(LevelLayers::Movable, "Movable");
    engine::LayerMask::SetLayerName(LevelLayers::RaceEdge, "RaceEdge");
    engine::LayerMask::SetLayerName(LevelLayers::Cloud, "Cloud");
    return true;
}();

}  // namespace

}  // namespace game
