#pragma once
#include <string>

namespace game {

// The first scene of a run: the persistent service objects (the interface canvas with UIManager,
// SoundManager, PoolManager, the Android bridge AndroidAdAgent) and the loading screen (the template
// "Assets/uiPrefab/Load", whose Load component starts the game). Made in code and registered with the
// scene loader under kName.
class StartScene {
  public:
    static constexpr const char* kName = "Start";
    static inline const std::string kLoadTemplate = "Assets/uiPrefab/Load";
    // The challenge guide, kept from start-up so that its state survives the trip from a level to home.
    static constexpr const char* kChallengeGuide = "ChallengeGuideMng";

    // Registers the start scene, and a stand-in "Game" scene while the game ships none. Call once the asset
    // root is set; calling again changes nothing.
    static void Register();
    // Makes the scene's objects in the active scene (the scene loader calls it).
    static void Build();
};

}  // namespace game
