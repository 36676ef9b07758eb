/*
 * Animates a loading label by calling LoadingDots::Step on every Update, with the counters kept in
 * the component.
 */
#include "game/startup/LoadTxtAni.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/graphics/Text.h"
#include "game/startup/LoadingDots.h"

namespace game {

void LoadTxtAni::ReadFields(const engine::FieldReader& f) {
    if (auto* o = f.Object("loadTxt")) loadTxt = o->GetComponent<engine::ui::Text>();
}

void LoadTxtAni::Awake() {
    // A label read from the template or set beforehand wins over the object's own.
    if (!loadTxt) loadTxt = GetComponent<engine::ui::Text>();
}

void LoadTxtAni::Update() { setPointAni(); }

void LoadTxtAni::setPointAni() { LoadingDots::Step(frameCount, charIdx, loadTxt.get()); }

VANDRA_REGISTER_COMPONENT(LoadTxtAni, "LoadTxtAni")

}  // namespace game
