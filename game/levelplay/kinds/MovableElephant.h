#pragma once
#include "engine/core/Ref.h"
#include "game/level/movable/MovableBase.h"

namespace engine {
class Camera;
}

namespace game {

// The elephant: a tap through the tap input does not move it and a strike does not stir it. It reads the
// pointer itself: a press on it released within slideThreshold pixels sends it off (no free-path test, no
// coin); a slide of more than slideThreshold pixels against its facing, within directionThreshold degrees,
// turns it round. While a prop is selected a short press hands it to the prop instead, as any tapped goose.
class MovableElephant : public MovableBase {
public:
    static constexpr float DEFAULT_SLIDE_THRESHOLD = 15.0f;
    static constexpr float DEFAULT_DIRECTION_THRESHOLD = 30.0f;
    static constexpr float TURN_OFFSET_DISTANCE = 5.0f;
    static constexpr float TURN_ROTATION_ANGLE = 180.0f;

    engine::Ref<engine::Camera> mainCamera;
    float slideThresholdSqr = DEFAULT_SLIDE_THRESHOLD * DEFAULT_SLIDE_THRESHOLD;
    engine::Vec3 lastMousePosition{0.f};
    float slideThreshold = DEFAULT_SLIDE_THRESHOLD;
    bool isDragging = false;
    bool hasInitialPosition = false;
    bool isSlideDetected = false;
    float directionThreshold = DEFAULT_DIRECTION_THRESHOLD;
    engine::Vec3 slideDirection{0.f};

    void InitializeSpecialProperties(const ConfigMechanism::Row& mechanism) override;
    void SetPaths(const std::vector<glm::vec3>& paths) override;
    void UpdateSpecialBehavior() override;
    void HandleSpecialCollision() override;
    void StartMoving() override;
    void BeHit(MovableBase* movable) override;

    // Whether the pointer is over the elephant (its object or a child is the first thing a ray through the
    // pointer meets).
    bool IsPointerOver() const;
    // The ground direction from screen point a to b, reversed (it points against the finger), or zero.
    engine::Vec3 GetSlideDirection(const engine::Vec3& a, const engine::Vec3& b) const;
    // The direction runs against the facing within directionThreshold degrees.
    bool IsDirectionConsistent(const engine::Vec3& direction) const;
    // Steps ahead and turns half round.
    void TurnAround();

    void ReadFields(const engine::FieldReader& f) override;

private:
    void ClearPress();
    engine::Camera* Cam() const;
};

}  // namespace game
