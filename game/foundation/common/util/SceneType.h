#pragma once

namespace game {

enum class SceneType { Home = 0, Game = 1 };

}  // namespace game
