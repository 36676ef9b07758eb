#include "game/startup/StartScene.h"

#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/platform/AndroidAdAgent.h"
#include "game/foundation/pool/PoolRootBuilder.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UIRootBuilder.h"
#include "game/startup/GamePlaceholderScene.h"
#include "game/startup/Load.h"

namespace game {
namespace {

// A bare loading object for a missing template: no bar or dots, but the game still starts.
engine::GameObject* BareLoadScreen(engine::GameObject* parent) {
    auto* obj = engine::GameObject::Create("Load", parent);
    engine::ui::RectTransform::Of(obj);
    auto* err = engine::GameObject::Create(Load::kErrMsgChild, obj);
    err->AddComponent<engine::ui::Text>();
    auto* load = obj->AddComponent<Load>();
    const auto dir = engine::AssetManager::root() / ConfigManager::ConfigFolder;
    load->jsonArr = ConfigManager::ReadTextAssets(dir.string());
    return obj;
}

// A service made by its registered name, so that start-up needs no link to the subsystem that owns it.
// Kept across scene loads: by its kept parent, or on its own.
void KeptService(const char* typeName, engine::GameObject* parent) {
    engine::GameObject* obj = engine::GameObject::Create(typeName, parent);
    if (!obj->AddComponentByName(typeName)) {
        engine::Log::Warning(std::string("未注册的服务: ") + typeName);
        engine::Destroy(obj);
        return;
    }
    if (!parent) engine::DontDestroyOnLoad(obj);
}

}  // namespace

void StartScene::Register() {
    engine::SceneLoader::RegisterScene(kName, &StartScene::Build);
    GamePlaceholderScene::RegisterIfMissing();
}

void StartScene::Build() {
    // The interface root; UIManager keeps it (and so the loading screen under it) across scene loads.
    UIRootBuilder::Build();
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");

    engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    PoolRootBuilder::Build();
    engine::GameObject::Create("AndroidAdAgent")->AddComponent<AndroidAdAgent>();
    // Under the kept interface root, so that the guide's overlay draws over every screen.
    KeptService(kChallengeGuide, canvas);

    std::string error;
    auto tpl = engine::AssetManager::Load<engine::Template>(kLoadTemplate, &error);
    engine::GameObject* screen = nullptr;
    if (tpl) {
        screen = engine::Instantiate(*tpl, canvas, true);
    } else {
        engine::Log::Error("加载界面模板缺失: " + kLoadTemplate + ", " + error);
        screen = BareLoadScreen(canvas);
    }
    if (screen) screen->setName("Load");
}

}  // namespace game
