/*
 * Changes the look of a skeleton through named skins and pictures put on slots. Awake records the
 * slot names, Start sets up the cloth skin and asks for a first hat picture, and
 * ChangeSlotAttachment accepts only recorded slots. Each finished load stores its url in
 * cachedAttachments, from which the whole look is put together again.
 */
#include "game/home/figure/FigureSkinCharacter.h"

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Picture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/view/ResourceManager.h"

namespace game {

void FigureSkinCharacter::ReadFields(const engine::FieldReader& f) {
    if (auto* o = f.Object("figureGraphic")) figureGraphic = o->GetComponent<engine::SkeletonAnimation>();
    sourceMaterial = f.Get<std::string>("sourceMaterial", sourceMaterial);
}

void FigureSkinCharacter::Awake() {
    if (!figureGraphic) figureGraphic = GetComponent<engine::SkeletonAnimation>();
    if (!figureGraphic) return;
    for (const auto& slot : figureGraphic->slots()) slotMap[slot.name] = slot.name;
}

void FigureSkinCharacter::Start() {
    if (!figureGraphic) return;
    // Skins of the stand-in skeleton are names over the setup pose, so the cloth skin starts as that pose.
    clothSkin = kClothSkin;
    figureGraphic->AddSkin(clothSkin);
    RefreshSkeletonAttachments();
    // The path comes out as "Assets/Res/clothes/104.png".
    ChangeSlotAttachment("hat", engine::FormatText("{0}/{1}.png", {"Assets/Res/clothes", "104"}));
}

// The cached attachments go on last, since the return to the setup pose would undo them. All of
// them are applied again, so a change to one slot keeps the pictures on the others.
void FigureSkinCharacter::RefreshSkeletonAttachments() {
    if (!figureGraphic) return;
    figureGraphic->SetSkin(clothSkin);
    figureGraphic->SetToSetupPose();
    for (const auto& [slot, attachment] : cachedAttachments) figureGraphic->SetAttachment(slot, attachment);
}

void FigureSkinCharacter::ChangeSlotAttachment(const std::string& slotName, const std::string& url) {
    // Awake fills slotMap, so a call before it ends here with the warning too.
    if (!slotMap.count(slotName)) {
        engine::Log::Warning("找不到对应的slot: " + slotName);
        return;
    }
    ResourceManager::LoadAsset<engine::Picture>(
        url,
        [self = engine::Ref<FigureSkinCharacter>(this), slotName,
         url](const std::shared_ptr<engine::Picture>&) {
            // The component may be destroyed while the picture loads.
            if (!self) return;
            // The slot's attachment, remapped onto the picture, is made once per slot and then reused.
            auto [it, made] = self->cachedAttachments.emplace(slotName, url);
            // emplace leaves an existing entry as it is, so a second picture for the same slot has
            // to be written over the first.
            if (!made) it->second = url;
            self->RefreshSkeletonAttachments();
        },
        [url] { engine::Log::Error("换装图片加载失败: " + url); });
}

void FigureSkinCharacter::ChangePartSkin(int partType, int /*index*/) {
    if (!figureGraphic) return;
    skinConf[partType] = "";
    characterSkin = kCharacterSkin;
    figureGraphic->AddSkin(characterSkin);
    for (const auto& [part, skin] : skinConf)
        if (!skin.empty() && !figureGraphic->HasSkin(skin)) engine::Log::Warning("找不到对应的皮肤: " + skin);
    figureGraphic->SetSkin(characterSkin);
    figureGraphic->SetToSetupPose();
}

void FigureSkinCharacter::PlayFigure(const std::string& animName, bool loop) {
    // An empty name leaves the current animation running.
    if (!figureGraphic || animName.empty()) return;
    figureGraphic->SetAnimation(0, animName, loop);
}

VANDRA_REGISTER_COMPONENT(FigureSkinCharacter, "FigureSkinCharacter")

}  // namespace game
