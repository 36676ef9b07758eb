/*
 * Puts up a plain green screen with the player's level number when no other "Game" scene can be
 * found. RegisterIfMissing hands Build to the scene loader, which runs it when that scene is
 * loaded. Build reads the level from UserModel at that moment, so the player record must be filled
 * before the scene loads.
 */
#include "game/startup/GamePlaceholderScene.h"

#include <string>

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/view/UIManager.h"
#include "game/player/model/UserModel.h"

namespace game {

// An existing builder or a scene file that resolves wins. After a first registration HasBuilder is
// true, so a repeated call returns at once.
void GamePlaceholderScene::RegisterIfMissing() {
    if (engine::SceneLoader::HasBuilder(kName)) return;
    const std::string address = engine::SceneLoader::SceneAddress(kName);
    if (engine::AssetAddress::Resolve(engine::AssetManager::root(), address, engine::AssetKind::Scene)) return;
    engine::SceneLoader::RegisterScene(kName, &GamePlaceholderScene::Build);
}

void GamePlaceholderScene::Build() {
    auto* root = engine::GameObject::Create("GameCanvas");
    root->AddComponent<engine::ui::Canvas>();

    auto* bg = engine::GameObject::Create("bg", root);
    auto* bgRect = engine::ui::RectTransform::Of(bg);
    // Anchors from 0 to 1 with no size delta stretch the background over its whole parent.
    bgRect->setAnchorMin(engine::Vec2(0.f));
    bgRect->setAnchorMax(engine::Vec2(1.f));
    bgRect->setSizeDelta(engine::Vec2(0.f));
    bg->AddComponent<engine::ui::Image>()->setColor(engine::Vec4(0.42f, 0.68f, 0.33f, 1.f));

    auto* label = engine::GameObject::Create("lblLevel", root);
    engine::ui::RectTransform::Of(label)->setSizeDelta({600.f, 80.f});
    auto* text = label->AddComponent<engine::ui::Text>();
    text->setFontSize(44);
    text->setColor(engine::Vec4(0.353f, 0.227f, 0.118f, 1.f));
    // At level 5 the label reads "第5关".
    text->setText(engine::FormatText("第{0}关", {std::to_string(UserModel::Ins().level())}));
    // A level scene hides the loading window once its screen is up.
    if (UIManager* ui = UIManager::Instance()) ui->HideLoading();
    engine::Log::Info("关卡场景(占位)");
}

}  // namespace game
