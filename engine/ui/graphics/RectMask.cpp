/*
 * Asks RectTransform::Of for the object's rect when the component wakes.
 */
#include "engine/ui/graphics/RectMask.h"

#include "engine/ui/layout/RectTransform.h"

namespace engine::ui {

void RectMask::Awake() { RectTransform::Of(gameObject()); }

}  // namespace engine::ui
