/*
 * Works out interface rects on demand by placing the chain of ancestors from the top down, then
 * answers geometry and hit-test questions from the result. ForceUpdate drives this: each step lets
 * the parent's layout group position its children, then Place turns anchors, pivot and size into a
 * rect and a local position. The anchored position and the transform's position can both be
 * changed from outside, so lastLocal_, placed_ and anchoredSet_ together decide which one wins at
 * the next placement. Setters store their value and call ForceUpdate, while the driven setters
 * used during layout only store.
 */
#include "engine/ui/layout/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/Screen.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/tree/ComponentKinds.h"

namespace engine::ui {
namespace {

Canvas* RootCanvasOf(const GameObject* o) {
    auto* c = FirstOfKind<Canvas>(*o, kCanvas);
    return c && c->enabled() && c->isRootCanvas() ? c : nullptr;
}

bool IsRootCanvasObject(const GameObject* o) { return RootCanvasOf(o) != nullptr; }

LayoutGroup* ActiveGroup(const GameObject* o) {
    auto* g = FirstOfKind<LayoutGroup>(*o, kLayoutGroup);
    return g && g->enabled() ? g : nullptr;
}

RectTransform* RectOf(const GameObject* o) { return FirstOfKind<RectTransform>(*o, kRectTransform); }

Json Vec2Json(const Vec2& v) { return Json::array({v.x, v.y}); }

}  // namespace

RectTransform* RectTransform::Of(GameObject* obj) {
    if (!obj) return nullptr;
    if (auto* rt = RectOf(obj)) return rt;
    return obj->AddComponent<RectTransform>();
}

void RectTransform::Awake() {}

// --- placement ---

Vec2 RectTransform::AnchorReference(const Rect& pr) const {
    Vec2 aMin = pr.min() + anchorMin_ * pr.size();
    Vec2 aMax = pr.min() + anchorMax_ * pr.size();
    return aMin + (aMax - aMin) * pivot_;
}

Vec2 RectTransform::SizeIn(const Rect& pr) const { return (anchorMax_ - anchorMin_) * pr.size() + sizeDelta_; }

// Expresses the parent rect in the object's own space by undoing its position and scale; rotation
// is not considered. With x -200, width 400, local x 50 and scale 2, the result has x -125 and
// width 200. A scale near zero counts as 1 to avoid dividing by it.
Rect RectTransform::PlainRect(const Transform& t, const Rect& pr) {
    Vec3 lp = t.localPosition();
    Vec3 s = t.localScale();
    float sx = std::abs(s.x) > 1e-6f ? s.x : 1.f;
    float sy = std::abs(s.y) > 1e-6f ? s.y : 1.f;
    return {(pr.x - lp.x) / sx, (pr.y - lp.y) / sy, pr.width / sx, pr.height / sy};
}

void RectTransform::Place(const Rect& pr) {
    auto* fit = FirstOfKind<ContentSizeFitter>(*gameObject(), kContentSizeFitter);
    Place(pr, RootCanvasOf(gameObject()), fit && fit->enabled() ? fit : nullptr);
}

void RectTransform::Place(const Rect& pr, Canvas* c, ContentSizeFitter* fit) {
    Transform& t = transform();
    // A root canvas takes its size from the screen and ignores the parent rect. A 1920 by 1080
    // screen at scale 2 gives a 960 by 540 rect centred on the pivot, positioned at (960, 540) and
    // scaled by 2, so it covers the screen in pixels.
    if (c) {
        float s = c->scaleFactor();
        float w = static_cast<float>(std::max(0, Screen::width()));
        float h = static_cast<float>(std::max(0, Screen::height()));
        Vec2 size(w / s, h / s);
        anchorMin_ = Vec2(0.f);
        anchorMax_ = Vec2(0.f);
        pivot_ = Vec2(0.5f);
        sizeDelta_ = size;
        anchoredPosition_ = Vec2(w * 0.5f, h * 0.5f);
        rect_ = Rect(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y);
        t.setLocalPosition(Vec3(anchoredPosition_, 0.f));
        t.setLocalRotation(Quat(1.f, 0.f, 0.f, 0.f));
        t.setLocalScale(Vec3(s));
        lastLocal_ = t.localPosition();
        placed_ = true;
        anchoredSet_ = false;
        return;
    }
    // The fitter runs before SizeIn so that a size it sets counts in this same placement.
    if (fit) fit->Fit(*this, pr);
    Vec2 size = SizeIn(pr);
    rect_ = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    Vec2 ref = AnchorReference(pr);
    Vec3 lp = t.localPosition();
    // A rect read from a template and moved before its first placement (a hidden piece placed and shown
    // by code): the move wins over the template's anchored position, as any later move does.
    if (!placed_ && anchoredSet_ && lp != lastLocal_) anchoredSet_ = false;
    // Someone moved the transform since the last placement (or placed it before the first): that move wins.
    if (!anchoredSet_ && (!placed_ || lp != lastLocal_)) anchoredPosition_ = Vec2(lp) - ref;
    lp.x = ref.x + anchoredPosition_.x;
    lp.y = ref.y + anchoredPosition_.y;
    t.setLocalPosition(lp);
    // Remembering exactly what was written lets the next placement recognise any other value as a
    // move made from outside.
    lastLocal_ = lp;
    placed_ = true;
    anchoredSet_ = false;
}

// Collects the objects from this one up to the root canvas, then places them in reverse, since
// each rect depends on its parent's finished rect. The climb stops at a root canvas because
// nothing above it affects its placement.
void RectTransform::ForceUpdate() const {
    std::vector<GameObject*> chain;
    for (GameObject* o = gameObject(); o; o = o->parentObject()) {
        chain.push_back(o);
        if (IsRootCanvasObject(o)) break;
    }
    // Plain objects above the topmost rect do not take part.
    while (!chain.empty() && !RectOf(chain.back())) chain.pop_back();
    Rect pr;
    for (size_t i = chain.size(); i-- > 0;) {
        GameObject* o = chain[i];
        // The chain runs child first, so i + 1 is the parent and pr is its rect. The group must
        // run before Place, which consumes the anchors, size and position the group has just
        // stored.
        if (i + 1 < chain.size())
            if (auto* g = ActiveGroup(chain[i + 1])) g->Apply(pr);
        if (auto* rt = RectOf(o)) {
            rt->Place(pr);
            pr = rt->rect_;
        } else {
            pr = PlainRect(o->transform(), pr);
        }
    }
}

// Asking the parent for rect() also brings its placement up to date. The result is an empty rect
// for a root canvas or when no ancestor has a rect transform.
Rect RectTransform::ParentRect() const {
    GameObject* parent = gameObject()->parentObject();
    if (!parent || IsRootCanvasObject(gameObject())) return {};
    if (auto* prt = RectOf(parent)) return prt->rect();
    // A plain parent spans its own parent's rect.
    std::vector<GameObject*> plain;
    GameObject* o = parent;
    for (; o && !RectOf(o); o = o->parentObject()) plain.push_back(o);
    if (!o) return {};
    Rect pr = RectOf(o)->rect();
    for (size_t i = plain.size(); i-- > 0;) pr = PlainRect(plain[i]->transform(), pr);
    return pr;
}

// --- fields ---

Vec2 RectTransform::MovedAnchoredPosition(const Rect& pr) const { return Vec2(transform().localPosition()) - AnchorReference(pr); }

// A pending value is returned as it stands, and the stored one is good while the transform is
// where the last placement left it. Otherwise the position is derived from the moved transform.
Vec2 RectTransform::anchoredPosition() const {
    if (anchoredSet_) return anchoredPosition_;
    if (placed_ && transform().localPosition() == lastLocal_) return anchoredPosition_;
    return MovedAnchoredPosition(ParentRect());
}

void RectTransform::setAnchoredPosition(const Vec2& v) {
    anchoredPosition_ = v;
    anchoredSet_ = true;
    ForceUpdate();
}

void RectTransform::setAnchorMin(const Vec2& v) {
    // The position must be read before the anchor changes, because for a moved transform it is
    // derived from the current anchors. Marking it as set then keeps that number through the
    // update; the other anchor, pivot and size setters follow the same order.
    anchoredPosition_ = anchoredPosition();
    anchoredSet_ = true;
    anchorMin_ = v;
    ForceUpdate();
}

void RectTransform::setAnchorMax(const Vec2& v) {
    anchoredPosition_ = anchoredPosition();
    anchoredSet_ = true;
    anchorMax_ = v;
    ForceUpdate();
}

void RectTransform::setPivot(const Vec2& v) {
    anchoredPosition_ = anchoredPosition();
    anchoredSet_ = true;
    pivot_ = v;
    ForceUpdate();
}

void RectTransform::setSizeDelta(const Vec2& v) {
    anchoredPosition_ = anchoredPosition();
    anchoredSet_ = true;
    sizeDelta_ = v;
    ForceUpdate();
}

// Moves the lower-left corner and leaves the upper-right one in place. On one axis with position
// 0, size 100 and pivot 0.5, the lower offset is -50; asking for -70 gives offset -20, size 120
// and position -10, so the upper offset stays 50.
void RectTransform::setOffsetMin(const Vec2& v) {
    Vec2 ap = anchoredPosition();
    Vec2 offset = v - (ap - sizeDelta_ * pivot_);
    sizeDelta_ -= offset;
    setAnchoredPosition(ap + offset * (Vec2(1.f) - pivot_));
}

// The mirror case: the lower-left corner stays, so the position shifts by the pivot's share of the
// growth.
void RectTransform::setOffsetMax(const Vec2& v) {
    Vec2 ap = anchoredPosition();
    Vec2 offset = v - (ap + sizeDelta_ * (Vec2(1.f) - pivot_));
    sizeDelta_ += offset;
    setAnchoredPosition(ap + offset * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = ParentRect();
    Vec2 sd = sizeDelta_;
    int i = axis == Axis::Horizontal ? 0 : 1;
    // The anchors already contribute their span of the parent, so only the rest is stored: size
    // 300 with anchors 0 to 1 in a parent of 400 gives -100.
    sd[i] = size - (anchorMax_[i] - anchorMin_[i]) * pr.size()[i];
    setSizeDelta(sd);
}

// Must not call ForceUpdate: layout groups reach this from inside ForceUpdate, and it would
// recurse without end. Setting anchoredSet_ makes the next Place keep this position over the
// transform's.
void RectTransform::SetDrivenPlacement(const Vec2& aMin, const Vec2& aMax, const Vec2& anchoredPos, const Vec2& size) {
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    sizeDelta_ = size;
    anchoredPosition_ = anchoredPos;
    anchoredSet_ = true;
}

// --- geometry ---

Rect RectTransform::rect() const {
    ForceUpdate();
    return rect_;
}

Mat4 RectTransform::localToWorld() const {
    ForceUpdate();
    return transform().localToWorldMatrix();
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    // This call refreshes rect_ as well, so it has to come before the rect is read.
    Mat4 m = localToWorld();
    const Rect& r = rect_;
    auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0.f, 1.f)); };
    return {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.yMin())};
}

Rect RectTransform::GetScreenRect() const {
    auto c = GetWorldCorners();
    // Rotation or a negative scale can put any corner at an extreme, so all four are compared.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

Rect RectTransform::RectInSpaceOf(const RectTransform& other) const {
    auto corners = GetWorldCorners();
    Mat4 m = other.localToWorld();
    // A collapsed matrix, such as one with zero scale, has no inverse; the answer is then an empty
    // rect.
    if (std::abs(glm::determinant(m)) < 1e-12f) return {};
    Mat4 inv = glm::inverse(m);
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (auto& c : corners) {
        Vec2 p(inv * Vec4(c, 1.f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

// Intersects the ray with the plane of the rect, then solves for the local x and y along the
// matrix's first two axes, which also works when they are scaled or skewed. With axes (2,0,0) and
// (0,2,0), origin (100, 100) and point (140, 120), local becomes (20, 10). On false, neither
// output is written.
bool RectTransform::ScreenToLocal(const Mat4& m, const Vec2& sp, Vec2& local, Vec3* worldPoint) {
    Vec3 ax(m[0]), ay(m[1]), origin(m[3]);
    Vec3 n = glm::cross(ax, ay);
    // The screen ray runs along +z through the point; an edge-on or collapsed rect is never hit.
    if (std::abs(n.z) < 1e-9f) return false;
    Vec3 o(sp, 0.f);
    float t = glm::dot(origin - o, n) / n.z;
    Vec3 hit = o + Vec3(0.f, 0.f, t);
    Vec3 v = hit - origin;
    float xx = glm::dot(ax, ax), xy = glm::dot(ax, ay), yy = glm::dot(ay, ay);
    float det = xx * yy - xy * xy;
    if (std::abs(det) < 1e-12f) return false;
    float bx = glm::dot(ax, v), by = glm::dot(ay, v);
    local = Vec2((bx * yy - by * xy) / det, (by * xx - bx * xy) / det);
    if (worldPoint) *worldPoint = hit;
    return true;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const Vec2& sp, const GameObject*, Vec2& local) const {
    return ScreenToLocal(localToWorld(), sp, local);
}

bool RectTransform::ScreenPointToWorldPointInRectangle(const Vec2& sp, const GameObject*, Vec3& world) const {
    Vec2 local;
    return ScreenToLocal(localToWorld(), sp, local, &world);
}

bool RectTransform::RectangleContainsScreenPoint(const Vec2& sp, const GameObject*) const {
    Vec2 local;
    Mat4 m = localToWorld();
    return ScreenToLocal(m, sp, local) && rect_.Contains(local);
}

// Unlike the root canvas lookup, this accepts a nested canvas; disabled ones are passed over and
// the climb goes on.
Canvas* RectTransform::canvas() const {
    for (GameObject* o = gameObject(); o; o = o->parentObject())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

void RectTransform::ReadFields(const FieldReader& f) {
    anchorMin_ = f.GetVec2("anchorMin", anchorMin_);
    anchorMax_ = f.GetVec2("anchorMax", anchorMax_);
    pivot_ = f.GetVec2("pivot", pivot_);
    sizeDelta_ = f.GetVec2("sizeDelta", sizeDelta_);
    if (f.Has("anchoredPosition")) {
        anchoredPosition_ = f.GetVec2("anchoredPosition", anchoredPosition_);
        anchoredSet_ = true;
        // Takes the current position as the baseline, so that Place can tell a move made after
        // reading from the position the transform already had.
        if (!placed_) lastLocal_ = transform().localPosition();
    }
}

void RectTransform::DumpFields(Json& out) const {
    out["anchorMin"] = Vec2Json(anchorMin_);
    out["anchorMax"] = Vec2Json(anchorMax_);
    out["pivot"] = Vec2Json(pivot_);
    out["anchoredPosition"] = Vec2Json(anchoredPosition());
    out["sizeDelta"] = Vec2Json(sizeDelta_);
    Rect r = GetScreenRect();
    out["screenRect"] = Json::array({r.x, r.y, r.width, r.height});
}

}  // namespace engine::ui
