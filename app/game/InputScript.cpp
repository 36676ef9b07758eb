/*
 * Reads scripted pointer events from JSON and replays them into the engine's input queue. Load
 * parses the file and passes it to FromJson, which checks each entry with ReadEvent and rejects
 * the whole script at the first bad one. Events stay in file order, while two sorted index lists,
 * one for frames and one for times, tell Feed what is due. Feed moves a cursor through each list
 * and hands the due events to Fire, which works out the position and queues the input. The cursors
 * only move forward, so an event fires at most once.
 */
#include "app/game/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace app {
namespace {

// The names must match exactly, in lower case.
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
    // On a screen 1334 high, y 900 becomes 434. The height is read when the event fires, not when
    // the file is loaded.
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
    std::string why;
    auto j = engine::JsonReader::Parse(ss.str(), &why);
    if (!j) {
        *error = "input file " + path + " is not valid JSON: " + why;
        return std::nullopt;
    }
    return FromJson(*j, error);
}

// Fills error without saying which event it was; FromJson puts the index in front. An accepted
// event has exactly one of frame and time set, which the sorting and Feed rely on when they
// dereference them.
std::optional<InputScript::Event> InputScript::ReadEvent(const engine::Json& e, std::string& error) {
    if (!e.is_object()) {
        error = "not an object";
        return std::nullopt;
    }
    Event ev;
    auto field = [&e](const char* name) -> const engine::Json* {
        auto it = e.find(name);
        return it == e.end() ? nullptr : &*it;
    };
    // When both keys are present, "frame" wins and "time" is not looked at.
    if (const auto* frame = field("frame")) {
        // A fraction such as 1.5 is refused. Signed and unsigned numbers are tested apart, and the
        // upper bound keeps a large unsigned value within long long for the conversion below.
        if (!frame->is_number_integer() || (!frame->is_number_unsigned() && frame->get<long long>() < 0) ||
            (frame->is_number_unsigned() && frame->get<unsigned long long>() > (1ull << 62))) {
            error = "\"frame\" must be a whole number of frames, 0 or more";
            return std::nullopt;
        }
        ev.frame = frame->get<long long>();
    } else if (const auto* time = field("time")) {
        // Written as a negated >= so that NaN is refused as well.
        if (!time->is_number() || !(time->get<double>() >= 0)) {
            error = "\"time\" must be a number of seconds, 0 or more";
            return std::nullopt;
        }
        ev.time = time->get<double>();
    } else {
        error = "needs a \"frame\" (whole number) or a \"time\" (seconds)";
        return std::nullopt;
    }
    // Without an "action" the event stays a click.
    if (const auto* action = field("action")) {
        auto parsed = action->is_string() ? ParseAction(action->get<std::string>()) : std::nullopt;
        if (!parsed) {
            error = "\"action\" must be down, up, move, click or scroll";
            return std::nullopt;
        }
        ev.action = *parsed;
    }
    // A scroll has no position, so it returns before "target", "x" and "y" are examined. A missing
    // "dy" means 1.
    if (ev.action == Action::Scroll) {
        const auto* dy = field("dy");
        if (dy && !dy->is_number()) {
            error = "\"dy\" must be a number";
            return std::nullopt;
        }
        ev.scroll = dy ? dy->get<float>() : 1.f;
        return ev;
    }
    // A target takes precedence over x and y. The element need not exist yet, as the path is
    // resolved when the event fires.
    if (const auto* target = field("target")) {
        if (!target->is_string() || target->get_ref<const std::string&>().empty()) {
            error = "\"target\" must be the path of an interface element";
            return std::nullopt;
        }
        ev.target = target->get<std::string>();
        return ev;
    }
    const auto* x = field("x");
    const auto* y = field("y");
    // The bound is a fixed limit, not the screen size: -50 and 5000 pass, 2000000 does not. A
    // missing key arrives as null and fails first.
    auto onScreen = [](const engine::Json* v) {
        return v && v->is_number() && std::fabs(v->get<double>()) <= 1e6;
    };
    if (!onScreen(x) || !onScreen(y)) {
        error = "needs \"x\" and \"y\" (pixels) or a \"target\"";
        return std::nullopt;
    }
    ev.position = {x->get<float>(), y->get<float>()};
    return ev;
}

std::optional<InputScript> InputScript::FromJson(const engine::Json& j, std::string* error) {
    if (!j.is_array()) {
        *error = "input file must hold a JSON array of events";
        return std::nullopt;
    }
    InputScript script;
    for (size_t i = 0; i < j.size(); ++i) {
        std::string why;
        auto ev = ReadEvent(j[i], why);
        // Events are counted from 0, so a mistake in the second entry is reported as input event
        // 1.
        if (!ev) {
            *error = "input event " + std::to_string(i) + ": " + why;
            return std::nullopt;
        }
        (ev->frame ? script.byFrame_ : script.byTime_).push_back(script.events_.size());
        // The statement above uses the size as this event's index, so it has to run before the
        // append. It also reads the event, which is moved away here.
        script.events_.push_back(std::move(*ev));
    }
    const auto& events = script.events_;
    // With events at frame 40, time 2.5 and frame 30, byFrame_ becomes 2, 0 and byTime_ holds 1.
    std::stable_sort(script.byFrame_.begin(), script.byFrame_.end(),
                     [&](size_t a, size_t b) { return *events[a].frame < *events[b].frame; });
    std::stable_sort(script.byTime_.begin(), script.byTime_.end(),
                     [&](size_t a, size_t b) { return *events[a].time < *events[b].time; });
    return script;
}

void InputScript::Feed(const Resolver& resolve) {
    const long long frame = engine::Time::frameCount();
    const double now = engine::Time::unscaledTime();
    std::vector<size_t> due;
    // Takes events whose frame has already passed too, so none is lost if a frame number is
    // skipped.
    for (; nextFrame_ < byFrame_.size() && *events_[byFrame_[nextFrame_]].frame <= frame; ++nextFrame_)
        due.push_back(byFrame_[nextFrame_]);
    for (; nextTime_ < byTime_.size() && *events_[byTime_[nextTime_]].time <= now + 1e-9; ++nextTime_)
        due.push_back(byTime_[nextTime_]);
    // An index is a place in the file, so sorting by it merges both lists into file order. This
    // also holds for two timed events due in one frame: the earlier entry fires first even if its
    // time is later.
    std::sort(due.begin(), due.end());
    for (size_t i : due) Fire(events_[i], resolve);
}

void InputScript::Fire(const Event& e, const Resolver& resolve) const {
    if (e.action == Action::Scroll) {
        engine::Input::QueueScroll({0.f, e.scroll});
        return;
    }
    engine::Vec2 pos;
    if (!e.target.empty()) {
        auto found = resolve ? resolve(e.target) : std::nullopt;
        // The event is dropped with a warning, not tried again, because Feed has already moved
        // past it.
        if (!found) {
            engine::Log::Warning("input script: no active interface element " + e.target);
            return;
        }
        // The resolver's point is used as it is; only positions from the file are flipped.
        pos = *found;
    } else {
        pos = FromTopLeft(e.position);
    }
    using engine::PointerAction;
    switch (e.action) {
        case Action::Down:
            engine::Input::QueuePointer({PointerAction::Down, pos});
            break;
        case Action::Up:
            engine::Input::QueuePointer({PointerAction::Up, pos});
            break;
        case Action::Move:
            engine::Input::QueuePointer({PointerAction::Move, pos});
            break;
        case Action::Click:
            // All three are queued in the same frame, with the move first so that the pointer is
            // in place before the press.
            engine::Input::QueuePointer({PointerAction::Move, pos});
            engine::Input::QueuePointer({PointerAction::Down, pos});
            engine::Input::QueuePointer({PointerAction::Up, pos});
            break;
        // Handled by the early return above; listed so that the switch covers each action.
        case Action::Scroll:
            break;
    }
}

}  // namespace app
