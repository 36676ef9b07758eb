/*
 * Registers a build function under the scene name and, when the loader calls it, creates the level
 * scene from up to four templates. Each template becomes an object without a parent and gets a
 * fixed name. Registration happens while the module initialises, so no other code has to call it.
 */
#include "game/levelplay/flow/GameSceneBuilder.h"

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"

namespace game {

namespace {

engine::GameObject* Place(const std::string& address, const std::string& name, bool required) {
    // An optional template is looked up first, so its absence gives null without an error; a
    // required one goes straight to the load, which logs the failure.
    if (!required &&
        !engine::AssetAddress::Resolve(engine::AssetManager::root(), address, engine::AssetKind::Template))
        return nullptr;
    std::string error;
    auto tpl = engine::AssetManager::Load<engine::Template>(address, &error);
    if (!tpl) {
        engine::Log::Error("关卡场景模板缺失: " + address + ", " + error);
        return nullptr;
    }
    engine::GameObject* obj = engine::Instantiate(*tpl, nullptr, true);
    if (obj) obj->setName(name);
    return obj;
}

// The comma expression calls Register for its effect during static initialisation and then yields
// true.
const bool registered = (GameSceneBuilder::Register(), true);

}  // namespace

void GameSceneBuilder::Register() {
    (void)registered;
    engine::SceneLoader::RegisterScene(kName, &GameSceneBuilder::Build);
}

void GameSceneBuilder::Build() {
    Place(kTrackTemplate, "RaceTrack", true);
    Place(kLevelTemplate, "GameRoot", true);
    Place(kHudTemplate, "GameScene", false);
    // Last, so the tap input sees the interface canvases when it comes to life.
    Place(kCameraTemplate, "Main Camera", true);
    engine::Log::Info("关卡场景");
}

}  // namespace game
