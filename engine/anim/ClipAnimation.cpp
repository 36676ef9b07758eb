/*
 * Plays named clips by posing child transforms from key tracks. Fields or calls fill the clip
 * list, Play enables one clip and poses it at time 0, and each Update advances the enabled clip
 * and hands its index and time to Sample. Sample finds each track's child, adds the sampled values
 * to the rest pose stored for that path, and writes only what changed. The bindings run parallel
 * to the clip list by index and are refound when the transform's layout version changes or a track
 * is added.
 */
#include "engine/anim/ClipAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Slack for the end of a clip that plays once: at length 0.5 a time of 0.499995 already counts as
// the end, so rounding does not cost one more frame.
constexpr float kEpsilon = 1e-5f;

// Bit for bit, so that a skipped write leaves exactly what the write would have stored.
template <class T>
bool Same(const T& a, const T& b) {
    // Unlike ==, this tells 0 from -0 and finds a NaN equal to one with the same bits.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void ClipAnimation::ReadFields(const FieldReader& f) {
    // Read before the clips, because AddClip gives this mode to a new clip that names none of its
    // own.
    wrapMode_ = WrapModeFromText(f.Get<std::string>("wrapMode", ""), wrapMode_);
    playAutomatically_ = f.Get<bool>("playAutomatically", playAutomatically_);
    if (f.Has("clips") && f.json().at("clips").is_array()) {
        for (const Json& c : f.json().at("clips")) {
            if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) {
                Log::Warning("ClipAnimation on \"" + name() + "\": a clip without a name is skipped");
                continue;
            }
            const float length =
                c.contains("length") && c["length"].is_number() ? c["length"].get<float>() : 0.f;
            const WrapMode mode = c.contains("wrapMode") && c["wrapMode"].is_string()
                                      ? WrapModeFromText(c["wrapMode"].get<std::string>(), WrapMode::Default)
                                      : WrapMode::Default;
            // The clip has to exist before its tracks are read, since AddTrack looks it up by
            // name.
            AddClip(c["name"].get<std::string>(), length, mode);
            ReadTracks(c, c["name"].get<std::string>());
        }
    }
    defaultClip_ = f.Get<std::string>("clip", states_.empty() ? defaultClip_ : states_.front().name);
    if (wrapMode_ != WrapMode::Default) setWrapMode(wrapMode_);
}

void ClipAnimation::DumpFields(Json& out) const {
    out["clip"] = defaultClip_;
    Json playing = Json::array();
    for (const auto& s : states_)
        if (s.enabled) playing.push_back(s.name);
    out["playing"] = std::move(playing);
}

void ClipAnimation::AddClip(const std::string& clipName, float length, WrapMode mode) {
    // A known name keeps its tracks, its time and whether it plays; just the length and mode
    // change.
    if (ClipState* s = Find(clipName)) {
        s->length = std::max(0.f, length);
        s->wrapMode = mode;
        return;
    }
    ClipState s;
    s.name = clipName;
    s.length = std::max(0.f, length);
    s.wrapMode = mode == WrapMode::Default ? wrapMode_ : mode;
    // Growing the list can move every state in memory, so a pointer from Find or GetState must not
    // be kept across a newly added clip.
    states_.push_back(std::move(s));
}

void ClipAnimation::ReadTracks(const Json& clip, const std::string& clipName) {
    if (!clip.contains("tracks")) return;
    if (!clip["tracks"].is_array()) {
        Log::Warning("ClipAnimation on \"" + name() + "\": the tracks of \"" + clipName +
                     "\" are not a list");
        return;
    }
    for (const Json& t : clip["tracks"]) {
        ClipTrack track;
        std::string error;
        if (!ClipTrack::Read(t, track, error)) {
            Log::Warning("ClipAnimation on \"" + name() + "\": a track of \"" + clipName +
                         "\" is skipped: " + error);
            continue;
        }
        AddTrack(clipName, std::move(track));
    }
}

bool ClipAnimation::AddTrack(const std::string& clipName, ClipTrack track) {
    ClipState* s = Find(clipName);
    if (!s) return false;
    s->tracks.push_back(std::move(track));
    // The clip's place in the list is also its place in the bindings. Marking that entry unbound
    // makes the next Sample size its track list again; otherwise the new track would index past
    // the end of it.
    const auto clip = static_cast<size_t>(s - states_.data());
    if (clip < bindings_.size()) bindings_[clip].bound = false;
    return true;
}

bool ClipAnimation::Play(const std::string& clipName) {
    ClipState* target = Find(clipName);
    if (!target) {
        Log::Warning("ClipAnimation on \"" + name() + "\": no clip \"" + clipName + "\"");
        return false;
    }
    for (auto& s : states_) {
        // A target that already plays is passed over here and not restarted below, so calling Play
        // every frame does not hold a clip at its start.
        if (&s == target || !s.enabled) continue;
        s.enabled = false;
        s.time = 0.f;
    }
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0.f;
        // Update skips the clip while this is the current frame, so the pose at time 0 stands
        // until the next frame instead of being advanced at once.
        target->playFrame = Time::frameCount();
        Sample(static_cast<size_t>(target - states_.data()), 0.f);
    }
    return true;
}

bool ClipAnimation::Play() {
    if (defaultClip_.empty()) return false;
    return Play(defaultClip_);
}

void ClipAnimation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0.f;
    }
}

void ClipAnimation::Stop(const std::string& clipName) {
    if (ClipState* s = Find(clipName)) {
        s->enabled = false;
        s->time = 0.f;
    }
}

bool ClipAnimation::IsPlaying(const std::string& clipName) const {
    const ClipState* s = Find(clipName);
    return s && s->enabled;
}

bool ClipAnimation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const ClipState& s) { return s.enabled; });
}

void ClipAnimation::setWrapMode(WrapMode mode) {
    wrapMode_ = mode;
    for (auto& s : states_) s.wrapMode = mode;
}

void ClipAnimation::OnEnable() {
    // The HasClip test keeps a component without clips from logging a warning each time it is
    // enabled.
    if (playAutomatically_ && HasClip(defaultClip_)) Play(defaultClip_);
}

void ClipAnimation::Update() {
    const int64_t frame = Time::frameCount();
    const float dt = Time::deltaTime();
    for (size_t i = 0; i < states_.size(); ++i) {
        ClipState& s = states_[i];
        if (!s.enabled || s.playFrame == frame) continue;
        s.time += dt;
        if (s.wrapMode == WrapMode::Loop) {
            // The remainder keeps the overshoot, so the loop does not drift: with length 1.0, a
            // time of 0.95 plus 0.1 gives 1.05 and wraps to 0.05. A length of zero is left out
            // because fmod by zero gives NaN.
            if (s.length > 0.f) s.time = std::fmod(s.time, s.length);
            Sample(i, s.time);
        } else if (s.wrapMode == WrapMode::Clamp) {
            s.time = std::min(s.time, s.length);
            Sample(i, s.time);
        } else if (s.time + kEpsilon >= s.length) {
            // Once and Default both end here. Sampling at the length itself makes the last pose
            // independent of the size of the final time step.
            Sample(i, s.length);
            s.enabled = false;
            s.time = 0.f;
        } else {
            Sample(i, s.time);
        }
    }
}

// A path that finds nothing gives null, and Sample skips that track. The miss is kept like a hit,
// until the layout version changes or the clip gets another track.
Transform* ClipAnimation::TrackTarget(const std::string& path) const {
    if (path.empty()) return transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    return transform().Find(path);
}

// The first pose stored for a path is shared by all clips and survives rebinding. Storing it again
// from a child already moved would add the offsets on top of each other. Returning an index rather
// than a pointer keeps bindings valid when the list grows.
size_t ClipAnimation::Rest(const std::string& path, const Transform& target) {
    for (size_t i = 0; i < rest_.size(); ++i)
        if (rest_[i].path == path) return i;
    rest_.push_back(RestPose{path, target.localPosition(), target.localRotation(), target.localScale()});
    return rest_.size() - 1;
}

void ClipAnimation::Sample(size_t clip, float time) {
    const ClipState& state = states_[clip];
    // Clips added since the last sample get entries here that start out unbound.
    if (bindings_.size() < states_.size()) bindings_.resize(states_.size());
    ClipBindings& bindings = bindings_[clip];
    const uint32_t layout = transform().layoutVersion();
    // Targets and rest poses are found track by track, just before each is sampled, as a first sample
    // always did: a rest pose is the child's pose before this clip's earlier tracks moved it.
    const bool bind = !bindings.bound || bindings.layout != layout;
    if (bind) {
        bindings.bound = true;
        bindings.layout = layout;
        // Fresh bindings also drop the key hints and the cached turn, which belonged to the
        // earlier targets and tracks.
        bindings.tracks.assign(state.tracks.size(), Binding{});
    }
    for (size_t k = 0; k < state.tracks.size(); ++k) {
        const ClipTrack& track = state.tracks[k];
        Binding& b = bindings.tracks[k];
        if (bind) {
            b.target = TrackTarget(track.path);
            if (b.target) b.rest = Rest(track.path, *b.target);
        }
        Transform* target = b.target;
        if (!target) continue;
        const RestPose& rest = rest_[b.rest];
        // A value the transform already holds is not written again: nothing moved.
        if (!track.position.empty()) {
            // Always built from the rest pose, not from the child's current one: rest (0, 1, 0)
            // with offset (0, 0.3, 0) gives (0, 1.3, 0) however often it is sampled.
            const Vec3 p = rest.position + track.position.Sample(time, track.stepped, b.hints[0]);
            if (!Same(p, target->localPosition())) target->setLocalPosition(p);
        }
        if (!track.rotation.empty()) {
            const Vec3 e = track.rotation.Sample(time, track.stepped, b.hints[1]);
            // The quaternion work is repeated only when the sampled angles change, which spares
            // held and stepped keys.
            if (!b.turned || !Same(e, b.euler)) {
                b.turned = true;
                b.euler = e;
                b.turn = rest.rotation * QuatFromEuler(e);
                b.rotation = glm::normalize(b.turn);
            }
            // Compared in normalized form, since that is what the transform keeps; the raw product
            // could differ in its last bits and be written every frame. A rotation set from
            // elsewhere also fails the test and is overwritten.
            if (!Same(b.rotation, target->localRotation())) target->setLocalRotation(b.turn);
        }
        if (!track.scale.empty()) {
            const Vec3 sc = rest.scale * track.scale.Sample(time, track.stepped, b.hints[2]);
            if (!Same(sc, target->localScale())) target->setLocalScale(sc);
        }
    }
}

const ClipState* ClipAnimation::Find(const std::string& clipName) const {
    for (const auto& s : states_)
        if (s.name == clipName) return &s;
    return nullptr;
}

ClipState* ClipAnimation::Find(const std::string& clipName) {
    for (auto& s : states_)
        if (s.name == clipName) return &s;
    return nullptr;
}

}  // namespace engine
