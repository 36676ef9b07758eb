#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Transform.h"

namespace app {

// Pointer events from a JSON file, fed to the engine's input at given frames or times:
//   [{"frame": 30, "action": "click", "x": 375, "y": 900},
//    {"time": 2.5, "action": "click", "target": "Canvas/ui/view/HomeView(Clone)/btnGame"},
//    {"frame": 40, "action": "down", "x": 100, "y": 200}, {"frame": 45, "action": "move", ...},
//    {"frame": 50, "action": "up", ...}, {"frame": 60, "action": "scroll", "dy": 1}]
// x and y are screen pixels from the top-left corner, as on a screenshot. A "target" names an interface
// element by path; the event lands on the centre of its rect when it fires. "click" presses and releases.
// Frame events fire at their frame, time events at their time; events that fall in the same frame fire in
// file order.
class InputScript {
public:
    enum class Action { Down, Up, Move, Click, Scroll };
    struct Event {
        std::optional<long long> frame;
        std::optional<double> time;
        Action action = Action::Click;
        engine::Vec2 position{0.f};
        std::string target;
        float scroll = 0.f;
    };
    using Resolver = std::function<std::optional<engine::Vec2>(const std::string& path)>;

    // Reads the file; on a bad file the error says what and where.
    static std::optional<InputScript> Load(const std::string& path, std::string* error);
    static std::optional<InputScript> FromJson(const engine::Json& j, std::string* error);

    // Queues the events that are due in the current frame; run once per frame before input is applied.
    void Feed(const Resolver& resolve);
    bool finished() const { return nextFrame_ >= byFrame_.size() && nextTime_ >= byTime_.size(); }
    // In file order.
    const std::vector<Event>& events() const { return events_; }

private:
  static std::optional<Event> ReadEvent(const engine::Json& e, std::string& error);
  void Fire(const Event& e, const Resolver& resolve) const;

  std::vector<Event> events_;
  // Indices into events_, each by when its events fall (ties in file order).
  std::vector<size_t> byFrame_;
  std::vector<size_t> byTime_;
  size_t nextFrame_ = 0;
  size_t nextTime_ = 0;
};

}  // namespace app
