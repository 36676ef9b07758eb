/*
 * Walks the hierarchy under each root canvas, placing the active objects and making a node for
 * each, then joins the nodes into one list. What passes from parent to child (clip, alpha, group
 * flags, canvas, depth) travels down in a State, while the nodes collect in buckets, one per root
 * canvas and one per nested canvas that overrides sorting. A parent is placed before its children
 * because their rects and matrices are worked out from its own. Sorting the buckets and numbering
 * the nodes come last.
 */
#include "engine/ui/tree/UiTree.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/tree/ComponentKinds.h"

namespace engine::ui {
namespace {

struct Bucket {
    int sortingOrder;
    std::vector<UiNode> nodes;
};

// Passed by value, so what one object changes reaches its own subtree and never its siblings.
struct State {
    Canvas* canvas;
    GameObject* canvasRoot;
    bool clipped = false;
    Rect clip;
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    int depth = 0;
};

// Translation * rotation * scale, built directly (the same numbers as the transform's own matrix).
Mat4 LocalMatrix(const Transform& t) {
    Mat4 m = glm::mat4_cast(t.localRotation());
    const Vec3& s = t.localScale();
    // Scaling the rotation's columns applies the scale before the rotation; the fourth column adds
    // the position after both.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vec4(t.localPosition(), 1.f);
    return m;
}

Rect ScreenBounds(const Mat4& m, const Rect& r) {
    const Vec2 ax(m[0]), ay(m[1]), o(m[3]);
    Vec2 lo(INFINITY), hi(-INFINITY);
    // All four corners count, because any of them can be the extreme once the rect is rotated.
    // With scale 2 and origin (10, 20), a rect from (0, 0) to (5, 5) gives (10, 20) to (20, 30).
    for (Vec2 p : {r.min(), Vec2(r.xMin(), r.yMax()), r.max(), Vec2(r.xMax(), r.yMin())}) {
        Vec2 w = o + ax * p.x + ay * p.y;
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

class Walker {
public:
    std::vector<Bucket> buckets;

    void Visit(GameObject* o, const Rect& parentRect, const Mat4& parentWorld, State s, size_t bucket, bool isRoot) {
        if (!o->activeSelf() || o->destroyed()) return;
        UiNode n;
        n.object = o;
        Mask* mask = nullptr;
        bool rectMask = false;
        LayoutGroup* group = nullptr;
        Canvas* rootCanvas = nullptr;
        ContentSizeFitter* fitter = nullptr;
        for (auto& c : o->components()) {
            Component* comp = c.get();
            uint32_t kinds = KindsOf(*comp);
            if (!kinds || comp->destroyed() || !comp->enabled()) continue;
            if (kinds & kRectTransform) {
                if (!n.rect) n.rect = static_cast<RectTransform*>(comp);
            } else if (kinds & kGraphic) {
                if (!n.graphic) n.graphic = static_cast<Graphic*>(comp);
            } else if (kinds & kMask) {
                mask = static_cast<Mask*>(comp);
            } else if (kinds & kRectMask) {
                rectMask = true;
            } else if (kinds & kLayoutGroup) {
                if (!group) group = static_cast<LayoutGroup*>(comp);
            } else if (kinds & kContentSizeFitter) {
                if (!fitter) fitter = static_cast<ContentSizeFitter*>(comp);
            } else if (kinds & kCanvasGroup) {
                auto* cg = static_cast<CanvasGroup*>(comp);
                // Starts afresh at this group: under a parent alpha of 0.5, a group of 0.8 gives
                // 0.4, or 0.8 when it ignores its parents.
                if (cg->ignoreParentGroups()) {
                    s.alpha = 1.f;
                    s.interactable = s.blocksRaycasts = true;
                }
                s.alpha *= cg->alpha();
                s.interactable = s.interactable && cg->interactable();
                s.blocksRaycasts = s.blocksRaycasts && cg->blocksRaycasts();
            } else if (kinds & kCanvas) {
                auto* cv = static_cast<Canvas*>(comp);
                if (isRoot) {
                    rootCanvas = cv;
                } else if (cv->overrideSorting()) {
                    // The bucket changes before this object's node is stored, so the canvas's own
                    // node sorts with its children. It is kept as an index because adding a bucket
                    // can move the vector's storage.
                    s.canvas = cv;
                    buckets.push_back({cv->sortingOrder(), {}});
                    bucket = buckets.size() - 1;
                }
            }
        }
        if (n.rect) {
            n.rect->Place(parentRect, rootCanvas, fitter);
            n.localRect = n.rect->placedRect();
        } else {
            n.localRect = RectTransform::PlainRect(o->transform(), parentRect);
        }
        n.world = parentWorld * LocalMatrix(o->transform());
        n.screenRect = ScreenBounds(n.world, n.localRect);
        n.canvas = s.canvas;
        n.canvasRoot = s.canvasRoot;
        // This object's own mask is not in the clip yet: it clips the children, not the object
        // itself.
        n.clipped = s.clipped;
        n.clipRect = s.clip;
        n.alpha = s.alpha;
        n.interactable = s.interactable;
        n.blocksRaycasts = s.blocksRaycasts;
        n.hidden = mask && !mask->showMaskGraphic();
        n.sortingOrder = buckets[bucket].sortingOrder;
        n.depth = s.depth;
        const Rect rect = n.localRect;
        const Mat4 world = n.world;
        const Rect screen = n.screenRect;
        buckets[bucket].nodes.push_back(std::move(n));

        if (mask || rectMask) {
            // Nested masks narrow each other. The clip is an upright screen rect, even for a
            // rotated mask.
            s.clip = s.clipped ? s.clip.Intersect(screen) : screen;
            s.clipped = true;
        }
        // Runs once this object has its rect and before the loop below, in which the children are
        // placed.
        if (group) group->Apply(rect);
        ++s.depth;
        // Placing and laying out never change the hierarchy, so the live child list can be walked.
        const auto& children = o->transform().children();
        for (size_t i = 0; i < children.size(); ++i) Visit(children[i]->gameObject(), rect, world, s, bucket, false);
    }
};

}  // namespace

std::vector<UiNode> UiTree::Collect() {
    // The last walk's size, so the node lists grow once rather than step by step.
    static size_t lastCount = 64;
    Walker w;
    for (Canvas* c : Canvas::RootCanvases()) {
        GameObject* o = c->gameObject();
        w.buckets.push_back({c->sortingOrder(), {}});
        w.buckets.back().nodes.reserve(lastCount);
        State s{c, o};
        Transform* parent = o->transform().parent();
        w.Visit(o, Rect(), parent ? parent->localToWorldMatrix() : Mat4(1.f), s, w.buckets.size() - 1, true);
    }
    // Stable, so equal orders keep the order of the walk: a nested canvas of order 0 inside a root
    // of order 0 still comes after all of that root's own nodes.
    std::stable_sort(w.buckets.begin(), w.buckets.end(),
                     [](const Bucket& a, const Bucket& b) { return a.sortingOrder < b.sortingOrder; });
    std::vector<UiNode> out;
    if (w.buckets.size() == 1) {
        out = std::move(w.buckets[0].nodes);
        for (size_t i = 0; i < out.size(); ++i) out[i].drawIndex = static_cast<int>(i);
        lastCount = std::max<size_t>(out.size(), 64);
        return out;
    }
    size_t total = 0;
    for (auto& b : w.buckets) total += b.nodes.size();
    out.reserve(total);
    for (auto& b : w.buckets)
        for (auto& n : b.nodes) {
            n.drawIndex = static_cast<int>(out.size());
            out.push_back(std::move(n));
        }
    lastCount = std::max<size_t>(total, 64);
    return out;
}

// The placing done along the way is what counts here; the node list is dropped.
void UiTree::Refresh() { (void)Collect(); }

}  // namespace engine::ui
