/*
 * Draws an overlay as a frame around a target's rectangle and reports presses on it. Update
 * re-arms _canRefresh on each frame, RefreshView converts the target into this rect's local space,
 * and the corner overload of SetTarget marks the vertices dirty when the corners moved, so that
 * PopulateMesh can build a new frame. Press reports and raycast filtering test the target's live
 * rectangle, not the stored corners.
 */
#include "game/foundation/widget/HollowOutMask.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void HollowOutMask::Awake() {
    Graphic::Awake();
    _cacheTrans = rectTransform();
    _canvas = canvas();
    if (auto* c = _canvas.get())
        _eventCamera = c->renderMode() == engine::ui::RenderMode::ScreenSpaceOverlay ? nullptr : c->worldCamera();
}

void HollowOutMask::SetTarget(engine::ui::RectTransform* rect) {
    _target = rect;
    _canRefresh = true;
    RefreshView();
}

void HollowOutMask::RefreshView() {
    if (!_canRefresh) return;
    _canRefresh = false;
    engine::ui::RectTransform* target = _target.get();
    engine::ui::RectTransform* self = _cacheTrans.get();
    // Losing either rect collapses both corners to zero, the state that PopulateMesh draws as a
    // plain overlay.
    if (!target || !self) {
        SetTarget(Vec3(0.f), Vec3(0.f));
        return;
    }
    const engine::ui::Rect bounds = target->RectInSpaceOf(*self);
    const Vec2 centre = bounds.center();
    const Vec2 extents = bounds.size() * 0.5f;
    SetTarget(Vec3(centre - extents, 0.f), Vec3(centre + extents, 0.f));
}

void HollowOutMask::SetTarget(const Vec3& tarMin, const Vec3& tarMax) {
    // Compares squared lengths, so a corner shift under 1e-5 units counts as no change. Without
    // this test the per-frame refresh would rebuild the mesh even for a resting target.
    if (glm::length2(tarMin - _targetMin) < 1e-10f && glm::length2(tarMax - _targetMax) < 1e-10f) return;
    _targetMin = tarMin;
    _targetMax = tarMax;
    SetVerticesDirty();
}

bool HollowOutMask::IsPointInTarget(const Vec2& screenPos) const {
    engine::ui::RectTransform* target = _target.get();
    return target && target->RectangleContainsScreenPoint(screenPos, _eventCamera.get());
}

bool HollowOutMask::RaisePress(const Vec2& pos) {
    engine::ui::RectTransform* self = _cacheTrans.get();
    // The result tells Update whether the press was reported, in the hole or not. A press outside
    // the overlay gives false, which leaves the touch still to be tried.
    if (!self || !self->RectangleContainsScreenPoint(pos, _eventCamera.get())) return false;
    OnInputClick.Invoke(pos, IsPointInTarget(pos));
    return true;
}

void HollowOutMask::Update() {
    // The hole follows a moving target.
    _canRefresh = true;
    RefreshView();
    bool raised = false;
    if (engine::Input::GetMouseButtonDown(0)) raised = RaisePress(Vec2(engine::Input::mousePosition()));
    // A mouse press is also finger 0 here, so the touch only counts when the mouse did not already.
    if (!raised && engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) RaisePress(touch.position);
    }
}

void HollowOutMask::PopulateMesh(engine::ui::UiMesh& mesh) const {
    if (glm::length2(_targetMin) < 1e-10f && glm::length2(_targetMax) < 1e-10f) {
        Graphic::PopulateMesh(mesh);
        return;
    }
    mesh.Clear();
    // The fallback serves a build that happens while _cacheTrans is empty, such as before Awake.
    engine::ui::RectTransform* self = _cacheTrans ? _cacheTrans.get() : rectTransform();
    if (!self) return;
    const engine::ui::Rect r = self->rect();
    const Vec2 pivot = self->pivot();
    const float w = r.width, h = r.height;
    // Edges are measured from the pivot: a width of 200 with pivot.x 0.5 gives left -100 and right
    // 100.
    const float left = -pivot.x * w, bottom = -pivot.y * h, right = (1.f - pivot.x) * w, top = (1.f - pivot.y) * h;
    auto uv = [&](float x, float y) {
        return Vec2(w != 0.f ? (x - left) / w : 0.f, h != 0.f ? (y - bottom) / h : 0.f);
    };
    const engine::Vec4 c = color();
    const Vec2 corners[8] = {{left, top},
                             {right, top},
                             {right, bottom},
                             {left, bottom},
                             {_targetMin.x, _targetMax.y},
                             {_targetMax.x, _targetMax.y},
                             {_targetMax.x, _targetMin.y},
                             {_targetMin.x, _targetMin.y}};
    for (const auto& p : corners) mesh.AddVertex(Vec3(p, 0.f), c, uv(p.x, p.y));
    // Vertices 0 to 3 are the outer corners clockwise from top left, 4 to 7 the hole's in the same
    // order. Each pair of triangles fills one side: top, right, bottom, left. None spans the hole.
    const uint32_t tris[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6}, {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
    for (const auto& t : tris) mesh.AddTriangle(t[0], t[1], t[2]);
}

bool HollowOutMask::IsRaycastLocationValid(const Vec2& screenPoint) const {
    if (!_target) return true;
    return !IsPointInTarget(screenPoint);
}

VANDRA_REGISTER_COMPONENT(HollowOutMask, "HollowOutMask")

}  // namespace game
