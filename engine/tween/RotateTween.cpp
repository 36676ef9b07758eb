/*
 * Rotates an object either by interpolating between start and end Euler angles or, for
 * LocalAxisAdd, by applying small relative turns. Startup captures the starting state, and Render
 * turns a position into angles.
 */
#include "engine/tween/RotateTween.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

RotateTween::RotateTween(GameObject* object, Vec3 euler, float duration, RotateMode mode, bool local)
    : Tween(duration),
      object_(object),
      target_(euler),
      mode_(mode),
      local_(mode == RotateMode::LocalAxisAdd || local) {}

void RotateTween::Startup() {
    if (mode_ == RotateMode::LocalAxisAdd) {
        applied_ = glm::dvec3(0.0);
        return;
    }
    Transform& t = object_->transform();
    from_ = local_ ? t.localEulerAngles() : t.eulerAngles();
    to_ = target_;
    if (mode_ == RotateMode::Fast) {
        for (int i = 0; i < 3; ++i) {
            // Picks the shorter way round: from 350 to 10 the difference is -340, which becomes
            // 20, so the tween ends at 370 instead of turning back through 340 degrees.
            float d = std::fmod(to_[i] - from_[i], 360.f);
            if (d > 180.f) d -= 360.f;
            if (d < -180.f) d += 360.f;
            to_[i] = from_[i] + d;
        }
    }
}

void RotateTween::Render(double position, int increment) {
    Transform& t = object_->transform();
    const double length = durationSeconds();
    // Each increment adds a whole pass: increment 1 at half eased progress gives k = 1.5. A
    // zero-length tween goes straight to its end value.
    const double k =
        increment + EaseValue(ease(), length > 0.0 ? static_cast<float>(position / length) : 1.f);
    if (mode_ == RotateMode::LocalAxisAdd) {
        const glm::dvec3 total = glm::dvec3(target_) * k;
        // Only the change since the last render is applied. With a target of 90, k going from 0 to
        // 0.5 turns by 45, and going back to 0 turns by -45, which undoes it.
        const glm::dvec3 step = total - applied_;
        applied_ = total;
        t.Rotate(Vec3(step));
        return;
    }
    const Vec3 angles = from_ + (to_ - from_) * static_cast<float>(k);
    if (local_)
        t.setLocalEulerAngles(angles);
    else
        t.setEulerAngles(angles);
}

}  // namespace engine
