#pragma once

namespace game {

// A stand-in for the level scene "Game" while the game ships no such scene: a plain screen that names the
// level to play, so that start-up and the home screen's start button lead somewhere.
class GamePlaceholderScene {
public:
    static constexpr const char* kName = "Game";

    // Registers the stand-in unless a "Game" scene file or builder exists.
    static void RegisterIfMissing();
    static void Build();
};

}  // namespace game
