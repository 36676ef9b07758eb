/*
 * Turns a component's dynamic type into a set of kind bits by trying a cast for each kind the
 * first time the type is met, then answering from a static list that all callers share.
 */
#include "engine/ui/tree/ComponentKinds.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ui/events/RaycastFilter.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine::ui {

uint32_t KindsOf(const Component& c) {
    // Few component types exist, so a short list searched by type identity beats hashing names.
    static std::vector<std::pair<const std::type_info*, uint32_t>> known;
    const std::type_info* type = &typeid(c);
    for (auto& [t, kinds] : known)
        if (t == type) return kinds;
    // The bits add up, so a type that is both a graphic and a raycast filter gets 2 + 256 = 258. A
    // type that matches nothing is stored with 0 as well, which spares it the casts next time.
    uint32_t k = 0;
    if (dynamic_cast<const RectTransform*>(&c)) k |= kRectTransform;
    if (dynamic_cast<const Graphic*>(&c)) k |= kGraphic;
    if (dynamic_cast<const Mask*>(&c)) k |= kMask;
    if (dynamic_cast<const RectMask*>(&c)) k |= kRectMask;
    if (dynamic_cast<const LayoutGroup*>(&c)) k |= kLayoutGroup;
    if (dynamic_cast<const CanvasGroup*>(&c)) k |= kCanvasGroup;
    if (dynamic_cast<const Canvas*>(&c)) k |= kCanvas;
    if (dynamic_cast<const ContentSizeFitter*>(&c)) k |= kContentSizeFitter;
    if (dynamic_cast<const IRaycastFilter*>(&c)) k |= kRaycastFilter;
    known.emplace_back(type, k);
    return k;
}

}  // namespace engine::ui
