#pragma once
#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace game {

// A rewarded video asked for from an out-of-level screen that pauses the level state first: the request
// is announced (which pauses), and every answer lifts the pause again. A success is reported (it counts for
// the daily video task) and then runs onSuccess, but only while the screen that asked still lives; a second
// answer to the same request is ignored.
class PausingVideo {
  public:
    static void Show(const std::string& placement, engine::Component* owner, std::function<void()> onSuccess);
};

}  // namespace game
