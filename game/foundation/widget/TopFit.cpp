/*
 * Adds offy to the anchored y once, in Awake, when the window scaling is above 1. An offy read
 * later has no effect; the default -60 turns a y of 100 into 40.
 */
#include "game/foundation/widget/TopFit.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/common/util/ConstantFun.h"

namespace game {

void TopFit::ReadFields(const engine::FieldReader& f) { offy = f.Get<float>("offy", offy); }

void TopFit::Awake() {
    if (ConstantFun::getWindowScaling() <= 1.f) return;
    auto* rect = engine::ui::RectTransform::Of(gameObject());
    engine::Vec2 pos = rect->anchoredPosition();
    pos.y += offy;
    rect->setAnchoredPosition(pos);
}

VANDRA_REGISTER_COMPONENT(TopFit, "TopFit")

}  // namespace game
