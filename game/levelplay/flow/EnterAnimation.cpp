/*
 * Flies the geese of a new level onto their cells and lowers the camera meanwhile. Play reads each
 * goose's finished placement as its target, derives a curve from it and queues a sequence of
 * waiting, flying and landing. Step moves the goose along the curve, and Land puts it exactly back
 * and counts it in the shared Flight. The landing that completes the count runs the finish
 * callback. The geese and the camera must therefore stand in their final poses before Play is
 * called.
 */
#include "game/levelplay/flow/EnterAnimation.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/common/util/Tools.h"
#include "game/level/movable/MovableBase.h"
#include "game/levelplay/camera/CameraController.h"

namespace game {

namespace {

constexpr float kYawTolerance = 0.001f;
constexpr float kStartHeight = 0.01f;
constexpr float kStartOut = 8.f;
constexpr float kControlBack = 2.f;
constexpr float kControlSide = 3.f;

// The angle between two yaws, wrapping at 360, so 359.9999 still matches 0.
bool YawIs(float yaw, float value) {
    // The remainder folds full turns away: 450 against 90 differs by 360, which becomes 0 and
    // matches.
    float d = std::fmod(std::fabs(yaw - value), 360.f);
    if (d > 180.f) d = 360.f - d;
    return d <= kYawTolerance;
}

void Step(const std::shared_ptr<EnterAnimation::GooseFlight>& f, float t) {
    MovableBase* goose = f->obj.get();
    // The goose may be gone in mid-flight; the tween then runs on without effect until Land counts
    // it.
    if (!goose) return;
    engine::Transform& tr = goose->transform();
    const engine::Vec3 p = EnterAnimation::Bezier(*f, t);
    tr.setLocalPosition(p);
    // The heading comes from the movement since the last step, so the very start of the curve,
    // where there is hardly any, keeps the old yaw.
    if (t > 0.01f) {
        engine::Vec3 d = p - f->previousPosition;
        const float len = glm::length(d);
        // A step too short to normalize gives a zero vector, which fails the length test below and
        // leaves the yaw unchanged instead of dividing by zero.
        d = len > 0.00001f ? d / len : engine::Vec3(0.f);
        if (glm::length(d) > 0.01f) {
            // With x first, atan2 gives yaw 0 along +z and 90 along +x. A move along -x gives -90,
            // stored as 270.
            float yaw = glm::degrees(std::atan2(d.x, d.z));
            if (yaw < 0.f) yaw += 360.f;
            const engine::Vec3 e = tr.localEulerAngles();
            tr.setLocalEulerAngles({e.x, yaw, e.z});
        }
    }
    f->previousPosition = p;
}

void Land(const std::shared_ptr<EnterAnimation::GooseFlight>& f,
          const std::shared_ptr<EnterAnimation::Flight>& flight) {
    if (MovableBase* goose = f->obj.get()) {
        goose->playAnimation("Stand", true);
        // The last heading only approximates the goose's real facing, so position and rotation are
        // set from the saved values.
        goose->transform().setLocalPosition(f->targetPos);
        goose->transform().setLocalRotation(f->initialRotation);
    }
    // A goose that has vanished is counted too, or the finish would never come.
    ++flight->num;
    if (flight->num == flight->total && flight->finishCb) {
        // The callback leaves the shared flight before it runs, so it cannot run a second time.
        auto cb = std::move(flight->finishCb);
        flight->finishCb = nullptr;
        cb();
    }
}

}  // namespace

// The second control point lies 2 units behind the goose, so the curve arrives in the direction
// the goose faces. A target of (2, 0, 1) with yaw 180 starts at (8, 0.01, 8) and has its control
// point at (2, 0, 3), which makes the last stretch run along -z.
void EnterAnimation::StartAndControl(const engine::Vec3& t, float yaw, engine::Vec3& s, engine::Vec3& c2) {
    if (YawIs(yaw, 180.f)) {
        s = {t.x > 0.f ? kStartOut : -kStartOut, kStartHeight, kStartOut};
        c2 = t + engine::Vec3(0.f, 0.f, kControlBack);
    } else if (YawIs(yaw, 0.f)) {
        s = {t.x > 0.f ? kStartOut : -kStartOut, kStartHeight, -kStartOut};
        c2 = t + engine::Vec3(0.f, 0.f, -kControlBack);
    } else if (YawIs(yaw, 90.f)) {
        s = {-kStartOut, kStartHeight, t.z > 0.f ? kStartOut : -kStartOut};
        c2 = t + engine::Vec3(-kControlBack, 0.f, 0.f);
    } else if (YawIs(yaw, 270.f)) {
        s = {kStartOut, kStartHeight, t.z > 0.f ? kStartOut : -kStartOut};
        c2 = t + engine::Vec3(kControlBack, 0.f, 0.f);
    } else {
        // Any other yaw has no approach side; the control point falls on the target itself.
        s = {-kStartOut, kStartHeight, kStartOut};
        c2 = t;
    }
}

engine::Vec3 EnterAnimation::Control1(const engine::Vec3& s, const engine::Vec3& t) {
    // Start (8, 0.01, 8) and target (2, 0, 1) give (3.2, 0.002, 2.4), then (6.2, 0.002, 2.4) after
    // the shift along x.
    return s + 0.8f * (t - s) + engine::Vec3(kControlSide, 0.f, 0.f);
}

engine::Vec3 EnterAnimation::Bezier(const GooseFlight& f, float t) {
    // The four weights add up to 1: the curve is at the start for t 0, at the target for t 1, and
    // at t 0.5 weighs the points 1/8, 3/8, 3/8 and 1/8.
    const float u = 1.f - t;
    return u * u * u * f.startPosition + 3.f * u * u * t * f.controlPoint1 + 3.f * u * t * t * f.controlPoint2 +
           t * t * t * f.targetPos;
}

float EnterAnimation::WaveWait(int32_t k) { return static_cast<float>(k / WaveSize) * WaveDelay; }

bool EnterAnimation::Play(const std::vector<MovableBase*>& moveObjs, std::function<void()> finishCb) {
    if (Tools::isDeviceLow()) {
        if (finishCb) finishCb();
        return false;
    }
    auto flight = std::make_shared<Flight>();
    flight->total = static_cast<int32_t>(moveObjs.size());
    flight->finishCb = std::move(finishCb);

    int32_t k = 0;
    for (MovableBase* goose : moveObjs) {
        // Missing geese use up a place as well, so the waves keep their spacing.
        ++k;
        if (!goose) {
            // A missing goose would never land and hold the finish back.
            ++flight->num;
            continue;
        }
        engine::Transform& tr = goose->transform();
        auto f = std::make_shared<GooseFlight>();
        f->obj = goose;
        f->targetPos = tr.localPosition();
        f->initialEulerAngles = tr.localEulerAngles();
        f->initialRotation = tr.localRotation();
        StartAndControl(f->targetPos, f->initialEulerAngles.y, f->startPosition, f->controlPoint2);
        f->controlPoint1 = Control1(f->startPosition, f->targetPos);
        // Until its wave starts the goose is parked twice as far out, for example at (16, 0.02,
        // 16), and the callback after the wait brings it to the curve's start.
        tr.setLocalPosition(2.f * f->startPosition);
        f->previousPosition = f->startPosition;

        auto seq = engine::Tweens::NewSequence();
        seq->AppendInterval(WaveWait(k));
        seq->AppendCallback([f] {
            if (MovableBase* g = f->obj.get()) g->transform().setLocalPosition(f->startPosition);
        });
        seq->Append(engine::Tweens::Float(0.f, 1.f, FlightTime, [f](float t) { Step(f, t); })
                        ->SetEase(engine::Ease::OutQuad));
        seq->AppendCallback([f, flight] { Land(f, flight); });
        seq->SetTarget(goose->gameObject());
    }
    // When every entry was missing no sequence exists to land, so the finish is called here.
    if (flight->total > 0 && flight->num == flight->total && flight->finishCb) {
        auto cb = std::move(flight->finishCb);
        cb();
    }

    if (engine::Camera* cam = CameraController::MainCamera()) {
        // Only the height changes, so the camera drops vertically. It arrives after 1.5 s, before
        // the first goose lands at 2 s.
        const engine::Vec3 p0 = cam->transform().position();
        cam->transform().setPosition({p0.x, CameraHeight, p0.z});
        engine::Tweens::Move(cam->gameObject(), p0, CameraTime)->SetEase(engine::Ease::OutQuad);
    }
    return true;
}

}  // namespace game
