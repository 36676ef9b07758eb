/*
 * Moves the content by writing its anchored position, after measuring content and view in the
 * viewport's space. Dragging goes through SetContentAnchoredPosition, which corrects the move with
 * ClampOffset; a normalized position goes through SetNormalized, which limits the value instead.
 * Both write the position first, then fire onValueChanged_ and then call OnContentMoved, so
 * listeners and subclasses find the content in its new place.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine::ui {

void ScrollRect::Awake() {
    RectTransform::Of(gameObject());
    if (!content_ && contentObject_) content_ = RectTransform::Of(contentObject_.get());
    if (!viewport_ && viewportObject_) viewport_ = RectTransform::Of(viewportObject_.get());
}

RectTransform* ScrollRect::content() const { return content_.get(); }
void ScrollRect::setContent(RectTransform* r) { content_ = r; }
RectTransform* ScrollRect::viewport() const {
    if (auto* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}
void ScrollRect::setViewport(RectTransform* r) { viewport_ = r; }

// Returns false with both outputs untouched when either rect is missing.
bool ScrollRect::Bounds(Rect& contentBounds, Rect& view) const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return false;
    view = v->rect();
    contentBounds = c->RectInSpaceOf(*v);
    return true;
}

// Returns the correction to add to delta so that the content still covers the view. With a view of
// 0..100 and content at -100..100, a delta of 150 would give 50..250; the result is -50, so the
// content stops at 0..200.
Vec2 ScrollRect::ClampOffset(const Vec2& delta) const {
    Vec2 off(0.f);
    Rect cb, vb;
    if (movementType_ == MovementType::Unrestricted || !Bounds(cb, vb)) return off;
    Vec2 pivot = content()->pivot();
    for (int a = 0; a < 2; ++a) {
        if (delta[a] == 0.f) continue;
        float cmin = cb.min()[a] + delta[a];
        float cmax = cb.max()[a] + delta[a];
        float excess = vb.size()[a] - (cmax - cmin);
        // Content smaller than the view stays where its pivot puts it.
        if (excess > 0.f) {
            // Widens the range to the view's size, split by the pivot. Content 40 high in a view
            // of 100 with pivot 1 gets all 60 below it, so it is held at the top.
            cmin -= excess * pivot[a];
            cmax += excess * (1.f - pivot[a]);
        }
        if (cmin > vb.min()[a])
            off[a] = vb.min()[a] - cmin;
        else if (cmax < vb.max()[a])
            off[a] = vb.max()[a] - cmax;
    }
    return off;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content();
    if (!c) return;
    Vec2 current = c->anchoredPosition();
    Vec2 delta = position - current;
    delta += ClampOffset(delta);
    // Pulling past an edge already reached ends here, without an event.
    if (delta == Vec2(0.f)) return;
    c->setAnchoredPosition(current + delta);
    onValueChanged_.Invoke(normalizedPosition());
    OnContentMoved();
}

// Content at -50..150 in a view of 0..100 hides 100 and gives 50 / 100 = 0.5.
Vec2 ScrollRect::normalizedPosition() const {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return Vec2(0.f);
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = cb.size()[a] - vb.size()[a];
        if (hidden <= 0.f)
            out[a] = vb.min()[a] > cb.min()[a] + 0.001f ? 1.f : 0.f;
        else
            out[a] = (vb.min()[a] - cb.min()[a]) / hidden;
    }
    return out;
}

void ScrollRect::setNormalizedPosition(const Vec2& p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetNormalized(int axis, float value) {
    Rect cb, vb;
    // std::clamp would let NaN through into the position.
    if (std::isnan(value) || !Bounds(cb, vb)) return;
    float hidden = cb.size()[axis] - vb.size()[axis];
    if (hidden <= 0.f) return;
    // How far the content's low edge must move. With content at -50..150, a view of 0..100 and
    // value 1 this is 0 - 100 + 50 = -50, which lines up the high edges.
    float offset = vb.min()[axis] - std::clamp(value, 0.f, 1.f) * hidden - cb.min()[axis];
    if (std::abs(offset) < 1e-4f) return;
    RectTransform* c = content();
    Vec2 pos = c->anchoredPosition();
    pos[axis] += offset;
    c->setAnchoredPosition(pos);
    onValueChanged_.Invoke(normalizedPosition());
    OnContentMoved();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content();
    if (!c || !isActiveAndEnabled()) return;
    // From where the press was, so the content keeps under the finger across the drag threshold.
    if (!viewport()->ScreenPointToLocalPointInRectangle(e.pressPosition, nullptr, pointerStart_)) return;
    // Drag steps are measured from this start, not from the last step, so after a pull past an
    // edge the content stays still until the pointer has come back as far.
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content();
    if (!dragging_ || !c || !isActiveAndEnabled()) return;
    Vec2 local;
    if (!viewport()->ScreenPointToLocalPointInRectangle(e.position, nullptr, local)) return;
    Vec2 pos = contentStart_ + (local - pointerStart_);
    Vec2 current = c->anchoredPosition();
    // Keeping the current value makes this axis's delta zero, and ClampOffset skips such an axis.
    if (!horizontal_) pos.x = current.x;
    if (!vertical_) pos.y = current.y;
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::ReadFields(const FieldReader& f) {
    if (GameObject* o = f.Object("content")) contentObject_ = o;
    if (GameObject* o = f.Object("viewport")) viewportObject_ = o;
    horizontal_ = f.Get<bool>("horizontal", horizontal_);
    vertical_ = f.Get<bool>("vertical", vertical_);
    std::string m = f.Get<std::string>("movementType", "");
    if (m == "Unrestricted") movementType_ = MovementType::Unrestricted;
    if (m == "Elastic") movementType_ = MovementType::Elastic;
    if (m == "Clamped") movementType_ = MovementType::Clamped;
}

void ScrollRect::DumpFields(Json& out) const {
    Vec2 n = normalizedPosition();
    out["normalizedPosition"] = Json::array({n.x, n.y});
    out["horizontal"] = horizontal_;
    out["vertical"] = vertical_;
}

}  // namespace engine::ui
