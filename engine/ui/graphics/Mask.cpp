/*
 * Asks RectTransform::Of for the object's rect on Awake and loads showMaskGraphic, with the
 * current value as default.
 */
#include "engine/ui/graphics/Mask.h"

#include "engine/core/FieldReader.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine::ui {

void Mask::Awake() { RectTransform::Of(gameObject()); }

void Mask::ReadFields(const FieldReader& f) { showMaskGraphic_ = f.Get<bool>("showMaskGraphic", showMaskGraphic_); }

}  // namespace engine::ui
