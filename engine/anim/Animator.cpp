/*
 * Holds state names, the current one and the seconds spent in it. Nothing moves between states by
 * itself: the current state changes through Play, Rebind, a field read, or the default filling an
 * empty name in AddState and Awake. Each frame the protected Update passes the scaled frame time
 * to the public one.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::ReadFields(const FieldReader& f) {
    if (f.Has("states") && f.json().at("states").is_array())
        for (const Json& s : f.json().at("states"))
            if (s.is_string()) AddState(s.get<std::string>());
    // Read after the states, so the first listed one can serve as the fallback.
    defaultState_ = f.Get<std::string>("defaultState", states_.empty() ? defaultState_ : states_.front());
    current_ = defaultState_;
}

void Animator::DumpFields(Json& out) const { out["state"] = current_; }

void Animator::AddState(const std::string& state) {
    if (!HasState(state)) states_.push_back(state);
    if (defaultState_.empty()) defaultState_ = state;
    if (current_.empty()) current_ = defaultState_;
}

bool Animator::HasState(const std::string& state) const {
    return std::find(states_.begin(), states_.end(), state) != states_.end();
}

bool Animator::Play(const std::string& state) {
    if (!states_.empty() && !HasState(state)) {
        Log::Warning("Animator on \"" + name() + "\": no state \"" + state + "\"");
        return false;
    }
    current_ = state;
    stateTime_ = 0.f;
    return true;
}

void Animator::Rebind() {
    current_ = defaultState_;
    stateTime_ = 0.f;
}

// A negative step counts as zero, so the time in a state never runs backward.
void Animator::Update(float deltaTime) { stateTime_ += std::max(0.f, deltaTime); }

void Animator::Awake() {
    if (current_.empty()) current_ = defaultState_;
}

void Animator::Update() { Update(Time::deltaTime()); }

}  // namespace engine
