/*
 * Fills interface images with packaged or downloaded pictures and clears a node's children. A
 * packaged picture arrives through callbacks, so the image is hidden if it has nothing to draw,
 * watched through a Ref, and shown again on success or failure.
 */
#include <string>

#include "engine/assets/Picture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/helper/AvatarLoader.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/ResourceManager.h"

namespace game {
namespace {

// An icon's template may carry a stand-in label, a child "lbl" naming the item, for a badge drawn where no
// picture exists; it would be written over a picture that did load.
void ShowStandInLabel(engine::ui::Image* image, bool show) {
    // Only direct children are searched, and the name alone is not enough: the child must also
    // carry a Text.
    for (auto* child : image->gameObject()->transform().children()) {
        engine::GameObject* o = child->gameObject();
        if (o->name() == "lbl" && o->GetComponent<engine::ui::Text>()) o->SetActive(show);
    }
}

}  // namespace

void GameHelper::LoadImage(engine::ui::Image* image, const std::string& path, bool nativeSize) {
    if (!image || path.empty()) {
        engine::Log::Error("Image or path is null");
        return;
    }
    // No empty frame while the picture loads.
    if (!image->hasSprite()) image->gameObject()->SetActive(false);
    // Both callbacks capture this Ref instead of the raw pointer and ask it again when they run; a
    // destroyed image then gives null and the result is dropped.
    engine::Ref<engine::ui::Image> ref(image);
    ResourceManager::LoadAsset<engine::Picture>(
        path,
        [ref, path, nativeSize](const std::shared_ptr<engine::Picture>& picture) {
            engine::ui::Image* img = ref.get();
            if (!img) return;
            // Undoes the hiding above; without it an image that started with no sprite would stay
            // invisible.
            img->gameObject()->SetActive(true);
            img->setSprite(path);
            ShowStandInLabel(img, !picture);
            // A 128 by 64 picture sets the size to {128, 64}; without nativeSize the layout's own
            // size stays.
            if (nativeSize && picture)
                engine::ui::RectTransform::Of(img->gameObject())
                    ->setSizeDelta({static_cast<float>(picture->width()), static_cast<float>(picture->height())});
        },
        [ref] {
            engine::ui::Image* img = ref.get();
            if (!img) return;
            img->gameObject()->SetActive(true);
            img->setSprite("");
            ShowStandInLabel(img, true);
        });
}

void GameHelper::LoadAvatar(engine::ui::Image* image, const std::string& url) {
    AvatarLoader::Load(image, url);
}

void GameHelper::DestroyAllChild(engine::Transform* parent) {
    if (!parent) return;
    // The list is taken before the first Destroy, because walking the parent's live list would
    // depend on when a destroyed child leaves it.
    const auto children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Destroy((*it)->gameObject());
}

}  // namespace game
