/*
 * Introduces one goose kind on a panel that slides in, waits, slides out and destroys its own
 * object. setData drives it all: it fills in text and picture, places a pointing finger for the
 * elephant kind only, then starts the slide. Callers need no clean-up.
 */
#include "game/levelui/hud/MechanismTip.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/movable/MovableBase.h"
#include "game/levelui/common/UiFields.h"
#include "game/levelui/common/UiSpace.h"
#include "game/levelui/common/UiText.h"

namespace game {
namespace {

engine::TweenPtr SlideX(engine::ui::RectTransform* rect, float to, float duration) {
    // Only x is animated; y is read again at each step, so a change of height during the slide is
    // kept.
    return engine::Tweens::To([rect] { return rect->anchoredPosition().x; },
                              [rect](const float& x) { rect->setAnchoredPosition({x, rect->anchoredPosition().y}); },
                              to, duration)
        ->SetTarget(rect);
}

}  // namespace

void MechanismTip::InitUI() {
    // Puts the panel at its hidden x first, so the slide to 0 always starts from outside.
    if (rectTip) rectTip->setAnchoredPosition({kHiddenX, rectTip->anchoredPosition().y});
}

void MechanismTip::setData(int32_t kind) {
    InitUI();
    const auto& tips = Constant::MechanismTip;
    // Kinds count from 1 and the table from 0, so kind 1 reads tips[0]. An unknown kind is logged
    // and keeps the old text, but the panel still runs and goes away.
    if (kind >= 1 && kind <= static_cast<int32_t>(tips.size())) {
        if (tipText) tipText->setText(UiText::MechanismText(tips[kind - 1], kind));
    } else {
        engine::Log::Warning("MechanismTip: 未知的鹅类型 " + std::to_string(kind));
    }
    if (imgMechanism) GameHelper::LoadImage(imgMechanism.get(), "Assets/Res/mechanism/" + std::to_string(kind) + ".png", true);

    UiFields::Show(finger, false);
    if (kind == static_cast<int32_t>(MovableType::Elephant)) PlaceFinger();

    engine::GameObject* self = gameObject();
    if (!rectTip) {
        // Without a panel to slide, the object lives as long as the full run would take: 1 s in, 2
        // s waiting, 0.5 s out.
        engine::DelayedCall(3.5f, [ref = engine::Ref<engine::GameObject>(self)] {
            if (ref) engine::Destroy(ref.get());
        }, false, self);
        return;
    }
    engine::ui::RectTransform* rect = rectTip.get();
    SlideX(rect, 0.f, 1.f)->OnComplete([rect, ref = engine::Ref<engine::GameObject>(self)] {
        // The Ref is tested before the raw rect is used, as the tip may have been destroyed during
        // the slide.
        if (!ref) return;
        SlideX(rect, kHiddenX, 0.5f)->SetDelay(2.f)->OnComplete([ref] {
            if (ref) engine::Destroy(ref.get());
        });
    });
}

void MechanismTip::PlaceFinger() {
    if (!finger) return;
    MovableBase* elephant = GameDataMng::Ins().GetMovableByType(MovableType::Elephant);
    if (!elephant) return;
    const MovableData* place = GameDataMng::Ins().GetMovelePlaceInfo(elephant->Index());
    // Without place data the elephant counts as unturned.
    const float yaw = place ? place->eulerAngles : 0.f;
    finger->SetActive(true);

    engine::Transform* parent = finger->transform().parent();
    auto* parentRect = parent ? parent->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    const engine::Vec2 p = UiSpace::WorldToLocal(parentRect, elephant->transform().position());
    const bool sideways = yaw >= 90.f && yaw <= 270.f;
    const float a = glm::radians(yaw + 45.f);
    // At yaw 0 the finger sits 125 units out at 45 degrees, about (88, 88) from the elephant. From
    // 90 to 270 the distance is 0 and it sits on the elephant itself.
    const float c = sideways ? 0.f : 125.f;
    finger->transform().setLocalPosition({p.x + c * std::cos(a), p.y + c * std::sin(a), 0.f});
    finger->transform().setEulerAngles({0.f, 0.f, yaw + 45.f});
    if (finger->transform().childCount() > 0) {
        engine::Transform* hand = finger->transform().GetChild(0);
        // The elephant's body reaches ahead of its cell: placed on the elephant (sideways) the hand points
        // at it from behind, placed ahead of it from further ahead, so the body stays in sight.
        hand->setLocalScale({sideways ? -1.f : 1.f, 1.f, 1.f});
        if (auto* ske = hand->gameObject()->GetComponent<engine::SkeletonAnimation>())
            ske->SetAnimation(0, sideways ? "2" : "1", true);
    }
}

void MechanismTip::ReadFields(const engine::FieldReader& f) {
    tipText = UiFields::Comp<engine::ui::Text>(f, "tipText");
    finger = UiFields::Obj(f, "finger");
    rectTip = UiFields::Comp<engine::ui::RectTransform>(f, "rectTip");
    imgMechanism = UiFields::Comp<engine::ui::Image>(f, "imgMechanism");
}

VANDRA_REGISTER_COMPONENT(MechanismTip, "MechanismTip")

}  // namespace game
