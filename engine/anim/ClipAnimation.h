#pragma once
#include <string>
#include <vector>

#include "engine/anim/ClipState.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Component.h"

namespace engine {

// A clip player: named clips with lengths, one playing at a time. A clip's tracks move children of the
// object (see ClipTrack): each update samples the playing clip at its time and poses them.
//
// Template fields ("ClipAnimation"):
//   "clips": [{"name": "Stand", "length": 1.0, "wrapMode": "Loop"},
//             {"name": "Strike", "length": 0.5, "tracks": [{"path": "skin", "position": [[0, 0, 0, 0],
//             ...]}]}]
//   "clip": "Stand"             the default clip (else the first clip)
//   "wrapMode": "Once"          "Default" | "Once" | "Loop" | "Clamp"; other than Default it overrides every
//   clip "playAutomatically": true   play the default clip whenever the component is enabled
//
// Clips advance on scaled time in the component's Update, from the frame after Play. A Once clip stops
// (IsPlaying false, time back to 0, children left on its last pose) in the first update at which its
// length has been played; a Loop clip wraps around and plays until stopped or replaced; a Clamp clip holds
// its last pose and plays until stopped or replaced. Play poses the children at the clip's start at once.
class ClipAnimation : public Component {
  public:
    void ReadFields(const FieldReader& fields) override;
    void DumpFields(Json& out) const override;

    // Adds a clip, or changes the length and mode of one of that name.
    void AddClip(const std::string& name, float length, WrapMode mode = WrapMode::Default);
    // Adds a track to the named clip; false when there is no such clip.
    bool AddTrack(const std::string& clip, ClipTrack track);
    bool HasClip(const std::string& name) const { return Find(name) != nullptr; }
    // The default clip's name.
    const std::string& clip() const { return defaultClip_; }
    void setClip(const std::string& name) { defaultClip_ = name; }

    // Plays the named clip from its start and stops every other; a clip already playing goes on where it
    // is. False (and a warning) when there is no such clip.
    bool Play(const std::string& name);
    // Plays the default clip.
    bool Play();
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    // Whether any clip plays.
    bool isPlaying() const;

    WrapMode wrapMode() const { return wrapMode_; }
    // Sets the mode of the component and of every clip, the playing one included.
    void setWrapMode(WrapMode mode);
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }

    // Every clip in the component's order, with its name and whether it plays (enabled).
    const std::vector<ClipState>& states() const { return states_; }
    const ClipState* GetState(const std::string& name) const { return Find(name); }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    // A child's pose before any clip moved it; tracks are applied over it.
    struct RestPose {
        std::string path;
        Vec3 position{0.f};
        Quat rotation{1.f, 0.f, 0.f, 0.f};
        Vec3 scale{1.f};
    };

    // Where one track of a clip lands, found once for as long as the children keep their layout, and what
    // it last wrote there.
    struct Binding {
        Transform* target = nullptr;
        size_t rest = 0;              // in rest_
        size_t hints[3] = {0, 0, 0};  // key pairs of position, rotation, scale
        bool turned = false;          // euler and rotation hold a sampled turn
        Vec3 euler{0.f};
        Quat turn{1.f, 0.f, 0.f, 0.f};      // the rest rotation turned by euler, as handed to the transform
        Quat rotation{1.f, 0.f, 0.f, 0.f};  // the same, normalized as the transform keeps it
    };
    struct ClipBindings {
        bool bound = false;
        uint32_t layout = 0;  // the transform's layout version they were found at
        std::vector<Binding> tracks;
    };

    const ClipState* Find(const std::string& name) const;
    ClipState* Find(const std::string& name);
    void ReadTracks(const Json& clip, const std::string& clipName);
    void Sample(size_t clip, float time);
    Transform* TrackTarget(const std::string& path) const;
    size_t Rest(const std::string& path, const Transform& target);

    std::vector<ClipState> states_;
    std::vector<ClipBindings> bindings_;  // by clip, as states_
    std::vector<RestPose> rest_;
    std::string defaultClip_;
    WrapMode wrapMode_ = WrapMode::Default;
    bool playAutomatically_ = true;
};

}  // namespace engine
