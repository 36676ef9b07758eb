#include "app/game/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace app {
namespace {

std::optional<InputScript::Action> ParseAction(const std::string& s) {
    if (s == "down") return InputScript::Action::Down;
    if (s == "up") return InputScript::Action::Up;
    if (s == "move") return InputScript::Action::Move;
    if (s == "click") return InputScript::Action::Click;
    if (s == "scroll") return InputScript::Action::Scroll;
    return std::nullopt;
}

// The file's y runs down from the top; the engine's runs up from the bottom.
engine::Vec2 FromTopLeft(const engine::Vec2& p) {
    return {p.x, static_cast<float>(engine::Screen::height()) - p.y};
}

}  // namespace

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read input file " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    engine::Json j = engine::Json::parse(ss.str(), nullptr, false);
    if (j.is_discarded()) {
        *error = "input file " + path + " is not valid JSON";
        return std::nullopt;
    }
    return FromJson(j, error);
}

std::optional<InputScript> InputScript::FromJson(const engine::Json& j, std::string* error) {
    if (!j.is_array()) {
        *error = "input file must hold a JSON array of events";
        return std::nullopt;
    }
    InputScript script;
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& e = j[i];
        std::string where = "input event " + std::to_string(i) + ": ";
        if (!e.is_object()) {
            *error = where + "not an object";
            return std::nullopt;
        }
        Event ev;
        if (e.contains("frame") && e["frame"].is_number_integer() && e["frame"].get<long long>() >= 0)
            ev.frame = e["frame"].get<long long>();
        else if (e.contains("time") && e["time"].is_number() && e["time"].get<double>() >= 0)
            ev.time = e["time"].get<double>();
        else {
            *error = where + "needs a \"frame\" (whole number) or a \"time\" (seconds)";
            return std::nullopt;
        }
        auto action = ParseAction(e.value("action", std::string("click")));
        if (!action) {
            *error = where + "\"action\" must be down, up, move, click or scroll";
            return std::nullopt;
        }
        ev.action = *action;
        if (ev.action == Action::Scroll) {
            ev.scroll = e.value("dy", 1.f);
        } else if (e.contains("target")) {
            if (!e["target"].is_string()) {
                *error = where + "\"target\" must be a path";
                return std::nullopt;
            }
            ev.target = e["target"].get<std::string>();
        } else if (e.contains("x") && e.contains("y") && e["x"].is_number() && e["y"].is_number()) {
            ev.position = {e["x"].get<float>(), e["y"].get<float>()};
        } else {
            *error = where + "needs \"x\" and \"y\" or a \"target\"";
            return std::nullopt;
        }
        script.events_.push_back(ev);
    }
    // Events keep file order within a frame; frames and times are merged by when they fall.
    std::stable_sort(script.events_.begin(), script.events_.end(), [](const Event& a, const Event& b) {
        auto key = [](const Event& e) { return e.frame ? double(*e.frame) * 1e-9 : e.time.value_or(0); };
        if (a.frame && b.frame) return *a.frame < *b.frame;
        if (a.time && b.time) return *a.time < *b.time;
        return key(a) < key(b);
    });
    return script;
}

void InputScript::Feed(const Resolver& resolve) {
    const long long frame = engine::Time::frameCount();
    const double now = engine::Time::unscaledTime();
    while (next_ < events_.size()) {
        const Event& e = events_[next_];
        bool due = e.frame ? *e.frame <= frame : *e.time <= now + 1e-9;
        if (!due) break;
        ++next_;
        if (e.action == Action::Scroll) {
            engine::Input::QueueScroll({0.f, e.scroll});
            continue;
        }
        engine::Vec2 pos;
        if (!e.target.empty()) {
            auto found = resolve ? resolve(e.target) : std::nullopt;
            if (!found) {
                engine::Log::Warning("input script: no active interface element " + e.target);
                continue;
            }
            pos = *found;
        } else {
            pos = FromTopLeft(e.position);
        }
        using engine::PointerAction;
        switch (e.action) {
            case Action::Down: engine::Input::QueuePointer({PointerAction::Down, pos}); break;
            case Action::Up: engine::Input::QueuePointer({PointerAction::Up, pos}); break;
            case Action::Move: engine::Input::QueuePointer({PointerAction::Move, pos}); break;
            case Action::Click:
                engine::Input::QueuePointer({PointerAction::Move, pos});
                engine::Input::QueuePointer({PointerAction::Down, pos});
                engine::Input::QueuePointer({PointerAction::Up, pos});
                break;
            case Action::Scroll: break;
        }
    }
}

}  // namespace app
