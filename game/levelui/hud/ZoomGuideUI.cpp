/*
 * Stores the zoom-guide flag the moment the hint starts, not when it is dismissed, so leaving
 * without a tap still counts as shown; the tap only destroys the object.
 */
#include "game/levelui/hud/ZoomGuideUI.h"

#include "engine/core/ComponentRegistry.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/levelui/common/UiFields.h"

namespace game {

void ZoomGuideUI::Start() { DataManager::Instance().SetData(LocalKey::ChallengeZoomGuide, 1); }

void ZoomGuideUI::Click() { engine::Destroy(gameObject()); }

void ZoomGuideUI::ReadFields(const engine::FieldReader& f) {
    UiFields::BindButtons(f, this, {{"Click", [this] { Click(); }}});
}

VANDRA_REGISTER_COMPONENT(ZoomGuideUI, "ZoomGuideUI")

}  // namespace game
