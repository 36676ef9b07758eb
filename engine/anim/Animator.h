#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A state-machine animator stand-in: named states, one current. Rebind() followed by Update(0) puts it
// back in its default state (what a pooled object does when it is reset).
//
// Template fields ("Animator"):
//   "states": ["Idle", "Open"]   the known states (empty: any name is accepted)
//   "defaultState": "Idle"       else the first state
class Animator : public Component {
  public:
    void ReadFields(const FieldReader& fields) override;
    void DumpFields(Json& out) const override;

    void AddState(const std::string& state);
    bool HasState(const std::string& state) const;
    const std::string& defaultState() const { return defaultState_; }
    void setDefaultState(const std::string& state) { defaultState_ = state; }

    // Goes to the state from its start. False (and a warning) for an unknown state.
    bool Play(const std::string& state);
    // Back to the default state, time 0.
    void Rebind();
    // Advances the current state by deltaTime seconds (the engine does this each frame on scaled time).
    void Update(float deltaTime);

    const std::string& currentState() const { return current_; }
    bool IsInState(const std::string& state) const { return current_ == state; }
    // Seconds spent in the current state.
    float stateTime() const { return stateTime_; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    std::vector<std::string> states_;
    std::string defaultState_;
    std::string current_;
    float stateTime_ = 0.f;
};

}  // namespace engine
