#pragma once
#include <string>

namespace game {

// The level scene "Game", built in code from templates: the level root with its controller, board node,
// prop plane and light ("Assets/3dScene/GameLevel"), the camera with the touch camera, the tap input and the
// camera behaviour ("Assets/3dScene/GameCamera"), the race track ("Assets/3dScene/RaceTrack") and, when it
// ships, the level screen's interface ("Assets/uiPrefab/GameScene"). Registered with the scene loader when
// the module loads.
class GameSceneBuilder {
public:
    static constexpr const char* kName = "Game";
    static inline const std::string kLevelTemplate = "Assets/3dScene/GameLevel";
    static inline const std::string kCameraTemplate = "Assets/3dScene/GameCamera";
    static inline const std::string kTrackTemplate = "Assets/3dScene/RaceTrack";
    static inline const std::string kHudTemplate = "Assets/uiPrefab/GameScene";

    static void Register();
    static void Build();
};

}  // namespace game
