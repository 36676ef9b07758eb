#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/anim/SkeletonSlot.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"

namespace engine {

// A skeletal-animation stand-in (scene model or interface graphic alike): skins by name, animations with
// lengths played on numbered tracks, completion callbacks, and slots whose attachments show or hide.
// There is no mesh; the state is what the game reads and what the scene dump shows.
//
// Template fields ("SkeletonAnimation"):
//   "skeletonData": "Assets/Res/figure/goose.json"   a text file holding skins, animations and slots as
//                                                    below, read first (the template's own add to them)
//   "skins": ["default", "1", "2"]          "skin": "1"   (else the first skin)
//   "animations": [{"name": "animation", "length": 1.5}, {"name": "idle", "length": 2}]
//   "animations": [{"name": "dance", "length": 1, "swing": 8, "bounce": 10}]   (motion, see SkeletonMotion)
//   "slots": [{"name": "hat", "attachment": "hat"}, {"name": "glow"}]   (no attachment: hidden)
//   a slot may also say where it is drawn: "position": [x, y], "size": [w, h], "color": "#FFFFFF", "block": true
//   "animation": "idle", "loop": true       played on track 0 when the component wakes
//   "timeScale": 1, "unscaledTime": false
//
// Tracks advance in the component's Update (scaled time unless unscaledTime), from the frame after an
// animation was set; Update(dt) advances them by hand (Update(0) after SetToSetupPose applies the pose).
class SkeletonAnimation : public Component {
  public:
    using Listener = TrackEntry::Listener;

    void ReadFields(const FieldReader& fields) override;
    void DumpFields(Json& out) const override;

    // Skins.
    void AddSkin(const std::string& skin);
    bool HasSkin(const std::string& skin) const;
    // False (and a warning) for an unknown skin.
    bool SetSkin(const std::string& skin);
    const std::string& skin() const { return skin_; }
    const std::vector<std::string>& skins() const { return skins_; }

    // Animations (the skeleton's data).
    void AddAnimation(const std::string& animation, float length);
    bool HasAnimation(const std::string& animation) const;
    // Length in seconds; 0 for an unknown animation.
    float AnimationLength(const std::string& animation) const;
    void SetMotion(const std::string& animation, SkeletonMotion motion);
    // How the animation moves the skeleton; no motion for an unknown animation.
    SkeletonMotion Motion(const std::string& animation) const;

    // Tracks. SetAnimation replaces the track's entry; nullptr (and a warning) for an unknown animation.
    TrackEntryPtr SetAnimation(int track, const std::string& animation, bool loop);
    // The track's entry, or nullptr.
    TrackEntryPtr GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    // Advances every track by deltaTime × timeScale, firing completions.
    void Update(float deltaTime);
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s; }

    // Called for every completion on any track, after the entry's own listeners. Returns a token.
    int AddCompleteListener(Listener fn);
    void RemoveCompleteListener(int token);

    // Slots, in the skeleton's order.
    void AddSlot(const std::string& slot, const std::string& setupAttachment);
    // Where the slot is drawn; false when there is no such slot.
    bool PlaceSlot(const std::string& slot, Vec2 position, Vec2 size, Vec4 color, bool block = false);
    const std::vector<SkeletonSlot>& slots() const { return slots_; }
    const SkeletonSlot* FindSlot(const std::string& slot) const;
    // Shows an attachment in the slot, or hides the slot with "". False when there is no such slot.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    // Every slot back to its setup attachment.
    void SetToSetupPose();

  protected:
    void Awake() override;
    void Update() override;

  private:
    // Skins, animations and slots of a JSON object (the template's fields, or a skeleton data file).
    void ReadData(const Json& j);
    void LoadData(const std::string& address);
    void Advance(double dt, bool skipNew);
    void Complete(const TrackEntryPtr& entry);

    std::vector<std::string> skins_;
    std::string skin_;
    std::vector<std::pair<std::string, float>> animations_;
    std::map<std::string, SkeletonMotion> motions_;
    std::vector<SkeletonSlot> slots_;
    std::vector<TrackEntryPtr> tracks_;
    std::map<int, Listener> listeners_;
    int nextToken_ = 1;
    float timeScale_ = 1.f;
    bool unscaled_ = false;
    std::string startAnimation_;
    bool startLoop_ = false;
};

}  // namespace engine
