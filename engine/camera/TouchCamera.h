#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Camera;

// Pans and zooms the camera on its own object from the pointer and touches: one finger (or the mouse)
// drags the ground under it, two fingers pinch, the mouse wheel zooms. The zoom is the camera's field of
// view in degrees (its orthographic size for an orthographic camera), kept between zoomMin and zoomMax.
// A press released within dragThreshold pixels of where it began, with no pinch in between, is a click.
class TouchCamera : public Component {
public:
    // Screen position in pixels (origin bottom-left), a second click soon after the last, a long press.
    using ClickHandler = std::function<void(const Vec2& screenPosition, bool isDoubleClick, bool isLongTap)>;

    bool dragEnabled = true;
    bool zoomEnabled = true;
    float zoomMin = 15.f;
    float zoomMax = 60.f;
    // While set, the component does nothing at all: no input is read, the camera does not move and no
    // drift goes on. A press that ends during the pause is not a click.
    bool isPause = false;
    // While set, the component never sets the camera's position, so an animation can move it; zoom and
    // gesture tracking go on.
    bool isAnimTime = false;

    float dragThreshold = 15.f;    // pixels
    float groundHeight = 0.f;      // the world y of the plane that a drag holds under the finger
    float zoomPerScroll = 2.f;     // zoom units per wheel step; up zooms in
    bool inertiaEnabled = true;    // a released drag drifts on and slows down
    float inertiaDamping = 6.f;    // per second
    float doubleClickTime = 0.3f;  // seconds between two clicks
    float longTapTime = 0.5f;      // seconds of holding
    // Optional limits of the camera's world x and z.
    bool useBounds = false;
    Vec2 boundsMin{-1e9f};
    Vec2 boundsMax{1e9f};

    int AddClickListener(ClickHandler fn);
    void RemoveClickListener(int token);

    // Forgets every gesture and motion in progress: a press, drag, pinch, drift and the last click; the
    // pinch starts again from the current zoom.
    void ResetCameraState();

    bool dragging() const { return dragging_; }
    bool pinching() const { return pinching_; }
    Vec3 velocity() const { return velocity_; }
    float zoom() const;

    void ReadFields(const FieldReader& f) override;

protected:
    void Update() override;

private:
    void UpdatePinch(Camera& cam, const Vec2& a, const Vec2& b);
    void UpdatePointer(Camera& cam, float dt);
    void Drift(Camera& cam, float dt);
    void SetZoom(Camera& cam, float value);
    void MoveBy(Camera& cam, const Vec3& delta);
    bool GroundPoint(const Camera& cam, const Vec2& screen, Vec3& out) const;
    void Click(const Vec2& pos, double now);

    std::vector<std::pair<int, ClickHandler>> listeners_;
    int nextToken_ = 1;

    bool pressed_ = false;
    bool clickable_ = false;
    bool dragging_ = false;
    bool pinching_ = false;
    bool wasPaused_ = false;
    Vec2 pressStart_{0.f};
    double pressTime_ = 0.0;
    Vec2 lastPointer_{0.f};
    float pinchStartDistance_ = 0.f;
    float pinchStartZoom_ = 0.f;
    Vec3 velocity_{0.f};
    bool hasLastClick_ = false;
    double lastClickTime_ = 0.0;
    Vec2 lastClickPos_{0.f};
};

}  // namespace engine
