#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class MovableBase;

// The geese's entry flight: each goose flies from outside the board along a cubic curve onto its cell,
// heading along the curve, in waves of twenty started 0.15 s apart, while the camera drops from height 200
// back to its pose. Runs on scaled time and keeps running while the level is paused.
class EnterAnimation {
public:
    static constexpr int32_t WaveSize = 20;
    static constexpr float WaveDelay = 0.15f;
    static constexpr float FlightTime = 2.f;
    static constexpr float CameraHeight = 200.f;
    static constexpr float CameraTime = 1.5f;

    // One flight, shared by its geese; lives until the last tween that uses it has finished.
    struct Flight {
        int32_t num = 0;
        int32_t total = 0;
        std::function<void()> finishCb;
    };
    // One goose's flight; positions are local positions under the board node.
    struct GooseFlight {
        engine::Ref<MovableBase> obj;
        engine::Vec3 startPosition{0.f};
        engine::Vec3 controlPoint1{0.f};
        engine::Vec3 controlPoint2{0.f};
        engine::Vec3 targetPos{0.f};
        engine::Vec3 previousPosition{0.f};
        engine::Vec3 initialEulerAngles{0.f};
        engine::Quat initialRotation{1.f, 0.f, 0.f, 0.f};
    };

    // Starts the flight of moveObjs in list order; finishCb runs once, when the last goose has landed.
    // Answers whether the flight plays (always, as no device counts as low).
    static bool Play(const std::vector<MovableBase*>& moveObjs, std::function<void()> finishCb);

    // The start point S and the second control point C2 for a goose at target facing yaw degrees.
    static void StartAndControl(const engine::Vec3& target, float yaw, engine::Vec3& start, engine::Vec3& control2);
    // The first control point: 80 % of the way from S to T, 3 units to the side.
    static engine::Vec3 Control1(const engine::Vec3& start, const engine::Vec3& target);
    // The cubic curve at t.
    static engine::Vec3 Bezier(const GooseFlight& f, float t);
    // Seconds a goose waits before flying, by its 1-based place in the list.
    static float WaveWait(int32_t k);
};

}  // namespace game
