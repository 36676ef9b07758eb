#include "engine/ui/tree/UiTree.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine::ui {
namespace {

struct Bucket {
    int sortingOrder;
    std::vector<UiNode> nodes;
};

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

Mat4 LocalMatrix(const Transform& t) {
    return glm::translate(Mat4(1.f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Mat4(1.f), t.localScale());
}

Rect ScreenBounds(const Mat4& m, const Rect& r) {
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (Vec2 p : {r.min(), Vec2(r.xMin(), r.yMax()), r.max(), Vec2(r.xMax(), r.yMin())}) {
        Vec2 w(m * Vec4(p, 0.f, 1.f));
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
        for (auto& c : o->components()) {
            Component* comp = c.get();
            if (comp->destroyed() || !comp->enabled()) continue;
            if (auto* rt = dynamic_cast<RectTransform*>(comp)) {
                if (!n.rect) n.rect = rt;
            } else if (auto* g = dynamic_cast<Graphic*>(comp)) {
                if (!n.graphic) n.graphic = g;
            } else if (auto* m = dynamic_cast<Mask*>(comp)) {
                mask = m;
            } else if (dynamic_cast<RectMask*>(comp)) {
                rectMask = true;
            } else if (auto* lg = dynamic_cast<LayoutGroup*>(comp)) {
                if (!group) group = lg;
            } else if (auto* cg = dynamic_cast<CanvasGroup*>(comp)) {
                if (cg->ignoreParentGroups()) {
                    s.alpha = 1.f;
                    s.interactable = s.blocksRaycasts = true;
                }
                s.alpha *= cg->alpha();
                s.interactable = s.interactable && cg->interactable();
                s.blocksRaycasts = s.blocksRaycasts && cg->blocksRaycasts();
            } else if (auto* cv = dynamic_cast<Canvas*>(comp); cv && !isRoot && cv->overrideSorting()) {
                s.canvas = cv;
                buckets.push_back({cv->sortingOrder(), {}});
                bucket = buckets.size() - 1;
            }
        }
        if (n.rect) {
            n.rect->Place(parentRect);
            n.localRect = n.rect->placedRect();
        } else {
            n.localRect = RectTransform::PlainRect(o->transform(), parentRect);
        }
        n.world = parentWorld * LocalMatrix(o->transform());
        n.screenRect = ScreenBounds(n.world, n.localRect);
        n.canvas = s.canvas;
        n.canvasRoot = s.canvasRoot;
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
            s.clip = s.clipped ? s.clip.Intersect(screen) : screen;
            s.clipped = true;
        }
        if (group) group->Apply(rect);
        ++s.depth;
        // Children may be added or removed by layout code below; walk a snapshot.
        std::vector<Transform*> children = o->transform().children();
        for (auto* child : children) Visit(child->gameObject(), rect, world, s, bucket, false);
    }
};

}  // namespace

std::vector<UiNode> UiTree::Collect() {
    Walker w;
    for (Canvas* c : Canvas::RootCanvases()) {
        GameObject* o = c->gameObject();
        w.buckets.push_back({c->sortingOrder(), {}});
        State s{c, o};
        Transform* parent = o->transform().parent();
        w.Visit(o, Rect(), parent ? parent->localToWorldMatrix() : Mat4(1.f), s, w.buckets.size() - 1, true);
    }
    std::stable_sort(w.buckets.begin(), w.buckets.end(),
                     [](const Bucket& a, const Bucket& b) { return a.sortingOrder < b.sortingOrder; });
    std::vector<UiNode> out;
    for (auto& b : w.buckets)
        for (auto& n : b.nodes) {
            n.drawIndex = static_cast<int>(out.size());
            out.push_back(std::move(n));
        }
    return out;
}

void UiTree::Refresh() { (void)Collect(); }

}  // namespace engine::ui
