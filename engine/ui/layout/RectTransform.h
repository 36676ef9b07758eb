#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/ui/layout/Rect.h"

namespace engine::ui {

class Canvas;
class ContentSizeFitter;

// Placement of an interface object inside its parent's rect: anchors (fractions of the parent rect), pivot
// (fraction of its own rect), anchored position (pivot from the anchor reference point) and size delta (size
// beyond the anchor span). Rotation and scale are the transform's.
//
// The layout is worked out from the parent rect each time it is asked, so a change of the screen, a parent or
// the anchored position shows at once. The transform's local position follows the anchored position; moving the
// transform directly (a tween) moves the anchored position with it.
//
// Interface world space is screen pixels (origin lower left) for both canvas render modes; world corners and
// screen rects are therefore the same numbers.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // The rect transform of obj, added when missing.
    static RectTransform* Of(GameObject* obj);

    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(const Vec2& v);
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(const Vec2& v);
    Vec2 pivot() const { return pivot_; }
    void setPivot(const Vec2& v);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(const Vec2& v);
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(const Vec2& v);
    // Lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2(1.f) - pivot_); }
    void setOffsetMin(const Vec2& v);
    void setOffsetMax(const Vec2& v);
    // Sets the size along one axis keeping the anchors (and the pivot where it is).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    Vec3 localScale() const { return transform().localScale(); }

    // The rect in its own local space (x, y = lower-left corner relative to the pivot).
    Rect rect() const;
    // Lower-left, upper-left, upper-right, lower-right in interface world space.
    std::array<Vec3, 4> GetWorldCorners() const;
    // Bounds of the world corners on the screen, in pixels.
    Rect GetScreenRect() const;
    // Bounds of this rect in other's local space.
    Rect RectInSpaceOf(const RectTransform& other) const;
    Mat4 localToWorld() const;

    // Screen-space canvases map screen pixels to interface world space one to one, so the camera (a canvas's
    // world camera, or none for overlay) does not change the answer.
    bool RectangleContainsScreenPoint(const Vec2& screenPoint, const GameObject* camera = nullptr) const;
    bool ScreenPointToLocalPointInRectangle(const Vec2& screenPoint, const GameObject* camera, Vec2& local) const;
    bool ScreenPointToWorldPointInRectangle(const Vec2& screenPoint, const GameObject* camera, Vec3& world) const;

    // Nearest canvas at or above this object.
    Canvas* canvas() const;
    // Brings this object's and its ancestors' placement up to date (local positions included).
    void ForceUpdate() const;

    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

    // --- layout internals (tree walk, layout groups, canvas) ---
    // Places this object in parentRect: works out its rect and writes the transform's local position.
    void Place(const Rect& parentRect);
    // The same, told whether the object is a root canvas and which fitter sizes it (the tree walk knows).
    void Place(const Rect& parentRect, Canvas* rootCanvas, ContentSizeFitter* fitter);
    // Size this rect would have in parentRect.
    Vec2 SizeIn(const Rect& parentRect) const;
    // The rect from the last placement.
    const Rect& placedRect() const { return rect_; }
    // Set by a layout group or the canvas: anchors, anchored position and size in one go, without syncing.
    void SetDrivenPlacement(const Vec2& aMin, const Vec2& aMax, const Vec2& anchoredPos, const Vec2& size);
    void SetDrivenSize(const Vec2& size) { sizeDelta_ = size; }
    // Point on the plane of a placement (world matrix) under a screen point, in that placement's local space.
    static bool ScreenToLocal(const Mat4& world, const Vec2& screenPoint, Vec2& local, Vec3* worldPoint = nullptr);
    // Rect of a plain (rect-less) object: it spans its parent's rect.
    static Rect PlainRect(const Transform& t, const Rect& parentRect);

protected:
    void Awake() override;

private:
    Vec2 AnchorReference(const Rect& parentRect) const;
    Vec2 MovedAnchoredPosition(const Rect& parentRect) const;
    Rect ParentRect() const;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100.f, 100.f};
    mutable Vec2 anchoredPosition_{0.f};
    mutable Rect rect_;
    mutable Vec3 lastLocal_{0.f};
    mutable bool placed_ = false;
    // The anchored position was set since the last placement and wins over the transform's position.
    mutable bool anchoredSet_ = false;
};

}  // namespace engine::ui
