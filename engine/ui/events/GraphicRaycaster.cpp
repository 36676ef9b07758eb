/*
 * Finds what lies under a screen point by asking UiTree for its nodes and walking them backwards,
 * nearest to the viewer first. Raycast stops at the first node that Hits accepts, while RaycastAll
 * gathers them all in that order.
 */
#include "engine/ui/events/GraphicRaycaster.h"

#include "engine/ui/events/RaycastFilter.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/tree/ComponentKinds.h"
#include "engine/ui/tree/UiTree.h"

namespace engine::ui {
namespace {

// Checks obj, its ancestors and stopAt itself before stopping; a null stopAt checks up to the
// root. One refusal is enough to reject the point.
bool FiltersPass(GameObject* obj, GameObject* stopAt, const Vec2& p) {
    for (GameObject* o = obj; o; o = o->parentObject()) {
        for (auto& c : o->components()) {
            if (!(KindsOf(*c) & kRaycastFilter) || c->destroyed() || !c->enabled()) continue;
            if (auto* f = dynamic_cast<IRaycastFilter*>(c.get()); f && !f->IsRaycastLocationValid(p)) return false;
        }
        if (o == stopAt) break;
    }
    return true;
}

}  // namespace

bool GraphicRaycaster::Hits(const UiNode& n, const Vec2& p) {
    if (!n.graphic || !n.graphic->raycastTarget() || !n.blocksRaycasts) return false;
    if (n.clipped && !n.clipRect.Contains(p)) return false;
    if (!n.screenRect.Contains(p)) return false;
    Vec2 local;
    // A rotated element does not fill its screen rect, so the point is also tested in the
    // element's own space.
    if (!RectTransform::ScreenToLocal(n.world, p, local) || !n.localRect.Contains(local)) return false;
    return FiltersPass(n.object, n.canvasRoot, p);
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(const Vec2& p) {
    std::vector<RaycastResult> out;
    auto nodes = UiTree::Collect();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (Hits(*it, p)) out.push_back({it->object, it->graphic, it->sortingOrder, it->drawIndex});
    return out;
}

GameObject* GraphicRaycaster::Raycast(const Vec2& p) {
    auto nodes = UiTree::Collect();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (Hits(*it, p)) return it->object;
    return nullptr;
}

}  // namespace engine::ui
