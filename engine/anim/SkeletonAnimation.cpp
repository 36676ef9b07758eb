/*
 * Keeps the skins, animations and slots of a skeleton by name and runs animations on numbered
 * tracks, without posing anything itself. Data comes from an asset, from the component's own
 * fields or from calls. SetAnimation puts a new entry on a track, Advance moves the time of the
 * entries and works out how often each has completed, and Complete tells the entry's listeners,
 * then the component's. Listeners may change tracks or destroy the component, so both methods hold
 * the entry and check again after callbacks.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Slack for rounding when a time is compared with a length; a length at or below it counts as
// zero.
constexpr double kEpsilon = 1e-5;

float Number(const Json& j, const char* key) {
    return j.contains(key) && j[key].is_number() ? j[key].get<float>() : 0.f;
}
}  // namespace

void SkeletonAnimation::ReadFields(const FieldReader& f) {
    const Json& j = f.json();
    // The asset is read before the component's own fields, so a field entry of the same name
    // replaces the loaded length, motion or attachment. The skin comes after both, since SetSkin
    // accepts only known names.
    if (f.Has("skeletonData")) LoadData(f.Get<std::string>("skeletonData", ""));
    ReadData(j);
    const std::string skin = f.Get<std::string>("skin", skins_.empty() ? skin_ : skins_.front());
    if (!skin.empty()) SetSkin(skin);
    startAnimation_ = f.Get<std::string>("animation", startAnimation_);
    startLoop_ = f.Get<bool>("loop", startLoop_);
    timeScale_ = f.Get<float>("timeScale", timeScale_);
    unscaled_ = f.Get<bool>("unscaledTime", unscaled_);
}

void SkeletonAnimation::ReadData(const Json& j) {
    if (j.contains("skins") && j.at("skins").is_array())
        for (const Json& s : j.at("skins"))
            if (s.is_string()) AddSkin(s.get<std::string>());
    if (j.contains("animations") && j.at("animations").is_array()) {
        for (const Json& a : j.at("animations")) {
            if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) {
                Log::Warning("SkeletonAnimation on \"" + name() +
                             "\": an animation without a name is skipped");
                continue;
            }
            const std::string animName = a["name"].get<std::string>();
            // A missing length is read as 0, which Advance treats as complete on the first update
            // that reaches it.
            AddAnimation(animName, Number(a, "length"));
            // With neither value given, a motion set earlier for this animation stays; with one
            // given, the other becomes 0.
            if (a.contains("swing") || a.contains("bounce"))
                SetMotion(animName, {Number(a, "swing"), Number(a, "bounce")});
        }
    }
    if (j.contains("slots") && j.at("slots").is_array()) {
        for (const Json& s : j.at("slots")) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) continue;
            const std::string slotName = s["name"].get<std::string>();
            AddSlot(slotName, s.contains("attachment") && s["attachment"].is_string()
                                  ? s["attachment"].get<std::string>()
                                  : "");
            // Without a size the slot keeps the placement it has, so fields can change an
            // attachment and leave loaded geometry alone.
            if (s.contains("size"))
                PlaceSlot(slotName, JsonToVec2(s.value("position", Json()), Vec2(0.f)),
                          JsonToVec2(s["size"], Vec2(0.f)), JsonToColor(s.value("color", Json()), Vec4(1.f)),
                          s.value("block", false));
        }
    }
}

void SkeletonAnimation::LoadData(const std::string& address) {
    std::string error;
    auto text = AssetManager::Load<TextAsset>(address, &error);
    if (!text) {
        Log::Error("SkeletonAnimation on \"" + name() + "\": no skeleton data " + address + ": " + error);
        return;
    }
    // With exceptions turned off, a parse error gives a discarded value. That is not an object, so
    // the test below catches broken text as well.
    const Json data = Json::parse(text->text(), nullptr, false);
    if (!data.is_object()) {
        Log::Error("SkeletonAnimation on \"" + name() + "\": skeleton data " + address + " is not a JSON object");
        return;
    }
    ReadData(data);
}

void SkeletonAnimation::DumpFields(Json& out) const {
    out["skin"] = skin_;
    Json tracks = Json::array();
    // Track numbers can have gaps, and an empty one holds a null entry.
    for (const auto& e : tracks_)
        if (e)
            tracks.push_back(
                {{"track", e->trackIndex()}, {"animation", e->animation()}, {"loop", e->loop()}});
    out["tracks"] = std::move(tracks);
    Json hidden = Json::array();
    for (const auto& s : slots_)
        if (!s.visible()) hidden.push_back(s.name);
    out["hiddenSlots"] = std::move(hidden);
}

void SkeletonAnimation::AddSkin(const std::string& skin) {
    if (!HasSkin(skin)) skins_.push_back(skin);
}

bool SkeletonAnimation::HasSkin(const std::string& skin) const {
    return std::find(skins_.begin(), skins_.end(), skin) != skins_.end();
}

bool SkeletonAnimation::SetSkin(const std::string& skin) {
    if (!HasSkin(skin)) {
        Log::Warning("SkeletonAnimation on \"" + name() + "\": no skin \"" + skin + "\"");
        return false;
    }
    skin_ = skin;
    return true;
}

void SkeletonAnimation::AddAnimation(const std::string& animation, float length) {
    // A known name gets the new length for later starts; an entry already on a track was handed
    // its length by value and keeps it.
    for (auto& a : animations_)
        if (a.first == animation) {
            a.second = std::max(0.f, length);
            return;
        }
    animations_.emplace_back(animation, std::max(0.f, length));
}

bool SkeletonAnimation::HasAnimation(const std::string& animation) const {
    return std::any_of(animations_.begin(), animations_.end(),
                       [&](const auto& a) { return a.first == animation; });
}

float SkeletonAnimation::AnimationLength(const std::string& animation) const {
    for (const auto& a : animations_)
        if (a.first == animation) return a.second;
    return 0.f;
}

void SkeletonAnimation::SetMotion(const std::string& animation, SkeletonMotion motion) {
    motions_[animation] = motion;
}

SkeletonMotion SkeletonAnimation::Motion(const std::string& animation) const {
    auto it = motions_.find(animation);
    return it == motions_.end() ? SkeletonMotion{} : it->second;
}

TrackEntryPtr SkeletonAnimation::SetAnimation(int track, const std::string& animation, bool loop) {
    if (track < 0) return nullptr;
    if (!HasAnimation(animation)) {
        Log::Warning("SkeletonAnimation on \"" + name() + "\": no animation \"" + animation + "\"");
        return nullptr;
    }
    // Setting track 2 on an empty list makes three places and leaves 0 and 1 null, which is why
    // every walk over the tracks tests the entry.
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    // Callers or a running Advance may still hold the replaced entry. Clearing the flag tells them
    // it is off the track and ends its remaining loop completions.
    if (tracks_[track]) tracks_[track]->current_ = false;
    auto entry = std::make_shared<TrackEntry>(track, animation, AnimationLength(animation), loop);
    // Lets the frame update pass over an entry in the frame it was set, so its time starts with
    // the next frame.
    entry->setFrame_ = Time::frameCount();
    tracks_[track] = entry;
    return entry;
}

TrackEntryPtr SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track];
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[track]) return;
    tracks_[track]->current_ = false;
    tracks_[track] = nullptr;
}

void SkeletonAnimation::ClearTracks() {
    for (auto& e : tracks_)
        if (e) e->current_ = false;
    // The list itself is emptied, so an Advance going on higher up ends its walk at the next size
    // test.
    tracks_.clear();
}

// A step by hand also moves entries set in this same frame, unlike the frame update. The time
// scale applies to both.
void SkeletonAnimation::Update(float deltaTime) { Advance(std::max(0.f, deltaTime), false); }

int SkeletonAnimation::AddCompleteListener(Listener fn) {
    // Numbers count up and are not handed out again after a removal, so an old token cannot remove
    // a later listener.
    const int token = nextToken_++;
    listeners_.emplace(token, std::move(fn));
    return token;
}

void SkeletonAnimation::RemoveCompleteListener(int token) { listeners_.erase(token); }

void SkeletonAnimation::AddSlot(const std::string& slot, const std::string& setupAttachment) {
    // A known slot keeps its place in the list and its geometry; both its setup and its current
    // attachment are replaced.
    for (auto& s : slots_)
        if (s.name == slot) {
            s.setupAttachment = s.attachment = setupAttachment;
            return;
        }
    slots_.push_back({slot, setupAttachment, setupAttachment});
}

bool SkeletonAnimation::PlaceSlot(const std::string& slot, Vec2 position, Vec2 size, Vec4 color, bool block) {
    for (auto& s : slots_)
        if (s.name == slot) {
            s.position = position;
            s.size = size;
            s.color = color;
            s.block = block;
            return true;
        }
    return false;
}

const SkeletonSlot* SkeletonAnimation::FindSlot(const std::string& slot) const {
    for (const auto& s : slots_)
        if (s.name == slot) return &s;
    return nullptr;
}

bool SkeletonAnimation::SetAttachment(const std::string& slot, const std::string& attachment) {
    for (auto& s : slots_)
        if (s.name == slot) {
            s.attachment = attachment;
            return true;
        }
    return false;
}

void SkeletonAnimation::SetToSetupPose() {
    for (auto& s : slots_) s.attachment = s.setupAttachment;
}

void SkeletonAnimation::Awake() {
    // An animation set on track 0 before Awake is kept in place of the configured one.
    if (!startAnimation_.empty() && !GetCurrent(0)) SetAnimation(0, startAnimation_, startLoop_);
}

void SkeletonAnimation::Update() {
    Advance(static_cast<double>(unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime()), true);
}

void SkeletonAnimation::Advance(double dt, bool skipNew) {
    const int64_t frame = Time::frameCount();
    // Callbacks may set, clear or add tracks: walk by index and hold each entry.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        // The shared pointer keeps the entry alive when a callback clears or replaces its track.
        TrackEntryPtr entry = tracks_[i];
        // Tracks that a callback adds at higher numbers are reached in this same walk. The frame
        // test keeps the frame update from advancing them with time that passed before they were
        // set.
        if (!entry || (skipNew && entry->setFrame_ == frame)) continue;
        const double before = entry->trackTime_;
        // Track time is neither wrapped for loops nor stopped at the end of a one-shot;
        // completions are worked out from the time before and after the step.
        entry->trackTime_ += dt * timeScale_;
        const double length = entry->length_;
        if (length <= kEpsilon) {
            // Zero length: a loop completes once per update, a one-shot once.
            if (entry->loop_ || !entry->completedOnce_) Complete(entry);
        } else if (entry->loop_) {
            // Counts the ends of the loop passed in this step: with length 1, going from 0.9 to
            // 3.2 gives 3 - 0 = 3 completions, so a long frame loses none.
            const auto loops = static_cast<long long>(std::floor((entry->trackTime_ + kEpsilon) / length)) -
                               static_cast<long long>(std::floor((before + kEpsilon) / length));
            // The conditions are tested before each completion, since the listener of the last one
            // may have replaced the entry or destroyed the component.
            for (long long k = 0; k < loops && entry->current_ && !destroyed(); ++k) Complete(entry);
        } else if (!entry->completedOnce_ && entry->trackTime_ + kEpsilon >= length) {
            Complete(entry);
        }
        if (destroyed()) return;
    }
}

void SkeletonAnimation::Complete(const TrackEntryPtr& entry) {
    // Set before the callbacks, so a listener that calls Update itself does not complete a
    // one-shot a second time.
    entry->completedOnce_ = true;
    ++entry->completions_;
    // The walk uses a copy, because a listener may add or remove listeners and so upset the
    // iteration. The count test skips one removed during the walk, and one added waits for the
    // next completion.
    auto own = entry->listeners_;
    for (auto& [token, fn] : own) {
        if (destroyed()) return;
        if (entry->listeners_.count(token) && fn) fn(*entry);
    }
    // Copied only after the entry's own listeners have run, so a component listener they add is
    // called for this completion too.
    auto all = listeners_;
    for (auto& [token, fn] : all) {
        if (destroyed()) return;
        if (listeners_.count(token) && fn) fn(*entry);
    }
}

}  // namespace engine
