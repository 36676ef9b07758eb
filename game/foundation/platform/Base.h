#pragma once

namespace game {

// Root of the game's plain service singletons that a mini-game platform could extend.
class Base {
public:
    virtual ~Base() = default;
    virtual void ShowSideBar();
};

}  // namespace game
