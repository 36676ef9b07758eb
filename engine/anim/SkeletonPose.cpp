/*
 * Keyframe tables, one per animation name, become a scale and a turn about z on the object. Awake
 * records the rest transform; Apply then reads the current entry of one track, looks its time up
 * with PoseAt and writes the rest values combined with the result. Because the transform is
 * computed from rest and not from its present value, poses do not pile up from frame to frame.
 */
#include "engine/anim/SkeletonPose.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace engine {

void SkeletonPose::ReadFields(const FieldReader& f) {
    if (GameObject* o = f.Object("skeleton")) skeleton_ = o->GetComponent<SkeletonAnimation>();
    track_ = f.Get<int>("track", track_);
    if (!f.Has("keys") || !f.json().at("keys").is_object()) return;
    for (const auto& [animation, list] : f.json().at("keys").items()) {
        std::vector<Key> keys;
        if (!list.is_array()) continue;
        for (const auto& k : list) {
            if (!k.is_object()) continue;
            keys.push_back({k.value("t", 0.f), k.value("scale", 1.f), k.value("angle", 0.f)});
        }
        SetKeys(animation, std::move(keys));
    }
}

void SkeletonPose::DumpFields(Json& out) const {
    out["scale"] = last_.scale;
    out["angle"] = last_.angle;
}

void SkeletonPose::SetKeys(const std::string& animation, std::vector<Key> keys) {
    // PoseAt searches by time and needs ascending keys. Keys of equal t keep their given order, so
    // two keys at one t make a jump from the first to the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.t < b.t; });
    keys_[animation] = std::move(keys);
}

SkeletonPose::Key SkeletonPose::PoseAt(const std::string& animation, float time) const {
    auto it = keys_.find(animation);
    // A NaN time would pass both range checks below and leave the search at end(), which must not
    // be dereferenced.
    if (it == keys_.end() || it->second.empty() || !std::isfinite(time)) return {time, 1.f, 0.f};
    const auto& keys = it->second;
    if (time <= keys.front().t) return keys.front();
    if (time >= keys.back().t) return keys.back();
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float v, const Key& k) { return v < k.t; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.t - a.t;
    // With keys (t 0, scale 0.2, angle 0) and (t 0.5, scale 1.1, angle 20), time 0.25 gives u 0.5,
    // scale 0.65 and angle 10.
    const float u = span > 0.f ? (time - a.t) / span : 1.f;
    return {time, a.scale + (b.scale - a.scale) * u, a.angle + (b.angle - a.angle) * u};
}

void SkeletonPose::Awake() {
    if (!skeleton_) skeleton_ = gameObject()->GetComponent<SkeletonAnimation>();
    restScale_ = transform().localScale();
    restEuler_ = transform().localEulerAngles();
}

void SkeletonPose::Apply() {
    SkeletonAnimation* skeleton = skeleton_.get();
    TrackEntryPtr entry = skeleton ? skeleton->GetCurrent(track_) : nullptr;
    // With nothing on the track the object stays in the pose last applied; it does not return to
    // rest.
    if (!entry) return;
    double time = entry->trackTime();
    const double length = entry->animationEnd();
    // trackTime runs on over the loops: 4.0 s into a 1.5 s loop reads the keys at 1.0 s.
    if (entry->loop() && length > 0.0) time = std::fmod(time, length);
    if (!entry->loop() && length > 0.0) time = std::min(time, length);
    last_ = PoseAt(entry->animation(), static_cast<float>(time));
    transform().setLocalScale(restScale_ * last_.scale);
    transform().setLocalEulerAngles({restEuler_.x, restEuler_.y, restEuler_.z + last_.angle});
}

}  // namespace engine
