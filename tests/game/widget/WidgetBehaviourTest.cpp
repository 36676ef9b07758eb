/*
 * Each test builds a small tree of interface objects, adds one game component or a few, steps a
 * simulated clock frame by frame and reads the resulting scale, rotation, text or material back.
 * Sixty frames make one second, so a frame count stands for a time: Frames(30) is 0.5 s.
 * Animations are checked through the object's transform and through Tweens::IsTweening, and error
 * paths through the captured log. Components that read their fields as they awake are added
 * between BeginDeferAwake and EndDeferAwake, so that the fields are filled in first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "WidgetFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiMaterial.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/widget/ButtonScaleAnimation.h"
#include "game/foundation/widget/CustomImage.h"
#include "game/foundation/widget/CustomRichText.h"
#include "game/foundation/widget/RotateComponent.h"
#include "game/foundation/widget/ScaleBreathComponent.h"
#include "game/foundation/widget/ScaleComponent.h"
#include "game/foundation/widget/ShakeComponent.h"
#include "game/foundation/widget/TopFit.h"
#include "game/foundation/widget/UIBase.h"
#include "game/foundation/widget/WenTip.h"
#include "game/home/widgets/PlayerHeadInfo.h"

using engine::Vec3;

namespace {
// Compares axis by axis with a strict limit, so a difference of exactly eps counts as different,
// and so does a NaN on either side.
bool Near(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}
}  // namespace

class WidgetBehaviourTest : public WidgetTest {};

// Follows one press from start to rest, then a re-enabling, then a press on a button that is not
// interactable.
TEST_F(WidgetBehaviourTest, ButtonPressPlaysOnceAndAnimatesOnceAtATime) {
    auto* obj = Node("btn", {100, 60});
    auto* button = obj->AddComponent<engine::ui::Button>();
    auto* anim = obj->AddComponent<game::ButtonScaleAnimation>();
    // The component records the scale it finds when it is added; the re-enabling below depends on
    // that record.
    EXPECT_TRUE(Near(anim->originalScale, Vec3(1.f)));
    engine::ui::PointerEventData e;
    anim->OnPointerDown(e);
    EXPECT_TRUE(engine::Tweens::IsTweening(obj));
    anim->OnPointerDown(e);  // while the first runs: no sound, nothing new
    Frames(6);  // 0.1 s: half way up
    // The list holds one address after two presses, which shows that the second press was dropped
    // whole and not merely its animation.
    EXPECT_EQ(engine::AudioSystem::silent()->playedAddresses(), (std::vector<std::string>{"Assets/Sounds/btn.mp3"}));
    // Half way from 1 to a peak of 1.2 is 1.1. The z axis runs from 1 to 0 over the same time, so
    // it reads 0.5 here.
    EXPECT_NEAR(obj->transform().localScale().x, 1.1f, 0.02f);
    EXPECT_NEAR(obj->transform().localScale().z, 0.5f, 0.02f);
    Frames(30);
    // x and y come back to 1 but z stays at 0, so a finished press does not restore the recorded
    // scale by itself.
    EXPECT_TRUE(Near(obj->transform().localScale(), Vec3(1.f, 1.f, 0.f)));
    EXPECT_FALSE(engine::Tweens::IsTweening(obj));

    // A later enabling puts the recorded scale back.
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_TRUE(Near(obj->transform().localScale(), Vec3(1.f)));

    // With the button not interactable a press must start no tween at all, although the object is
    // at rest and free to animate.
    button->setInteractable(false);
    anim->OnPointerDown(e);
    EXPECT_FALSE(engine::Tweens::IsTweening(obj));
}

// The missing Button is reported when the component is added, and a later press must still be
// harmless.
TEST_F(WidgetBehaviourTest, ButtonAnimationWithoutAButtonOnlyLogs) {
    auto* obj = Node("plain", {10, 10});
    auto* anim = obj->AddComponent<game::ButtonScaleAnimation>();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ButtonScaleAnimation脚本需要附加到带有Button组件的对象上。"));
    engine::ui::PointerEventData e;
    anim->OnPointerDown(e);
    EXPECT_FALSE(engine::Tweens::IsTweening(obj));
}

// The grey template is shared, so the image has to work on a material of its own; this test checks
// both the swap and that the template is left alone.
TEST_F(WidgetBehaviourTest, GreyImageSwapsInItsOwnGreyMaterial) {
    auto* img = Node("img", {10, 10})->AddComponent<game::CustomImage>();
    img->grayMaterial = engine::ui::UiMaterial::MakeGray();
    // The grey material must be assigned first, since this call makes the image's own material
    // from it.
    img->setIsGray(true);
    EXPECT_TRUE(img->IsGray());
    ASSERT_TRUE(img->material());
    EXPECT_NE(img->material(), img->grayMaterial);
    EXPECT_EQ(img->material()->GetFloat("_GrayScale"), 1.f);
    EXPECT_TRUE(img->gray());
    auto same = img->material();
    img->setIsGray(false);
    // Turning grey off keeps the same material and only sets its value back to 0, so toggling does
    // not create a new material each time.
    EXPECT_EQ(img->material(), same);
    // The fallback of -1 tells a stored 0 from a property that was never set.
    EXPECT_EQ(img->material()->GetFloat("_GrayScale", -1.f), 0.f);
    EXPECT_EQ(img->grayMaterial->GetFloat("_GrayScale"), 0.f);  // the template stays as it was
}

// Text objects share one font material, so outline and dilation settings must land on a separate
// instance or they would change the other labels too.
TEST_F(WidgetBehaviourTest, RichTextSettingsGoToItsOwnMaterial) {
    auto* obj = Node("lbl", {100, 40});
    auto* text = obj->AddComponent<engine::ui::Text>();
    // Taken before the component is added, because afterwards the text's fontSharedMaterial
    // returns the new instance.
    auto shared = text->fontSharedMaterial();
    // Without the deferral the component would awake inside AddComponent, with its default outline
    // and dilation values.
    engine::World::Get().BeginDeferAwake();
    auto* rich = obj->AddComponent<game::CustomRichText>();
    rich->outlineColor = engine::Vec4(1.f, 0.f, 0.f, 1.f);
    rich->outlineWidth = 0.3f;
    rich->fontDilate = 0.1f;
    engine::World::Get().EndDeferAwake();
    ASSERT_TRUE(rich->materialInstance);
    EXPECT_NE(rich->materialInstance, shared);
    EXPECT_EQ(text->fontSharedMaterial(), rich->materialInstance);
    EXPECT_FLOAT_EQ(text->outlineWidth(), 0.3f);
    EXPECT_FLOAT_EQ(text->faceDilate(), 0.1f);
    EXPECT_EQ(text->outlineColor(), engine::Vec4(1.f, 0.f, 0.f, 1.f));
    // The shared material shows no outline width, whether the property is absent or 0, so the 0.3
    // went to the instance alone.
    EXPECT_EQ(shared->GetFloat("_OutlineWidth", 0.f), 0.f);

    // With no Text beside it the component stays uninitialised and logs the object's full path,
    // which includes the canvas name.
    auto* lonely = Node("noText", {1, 1})->AddComponent<game::CustomRichText>();
    EXPECT_FALSE(lonely->isInitialized);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "CustomRichText需要富文本组件: Canvas/noText"));
}

TEST_F(WidgetBehaviourTest, HelpTipShowsWhilePointedAt) {
    auto* tip = Node("tip", {50, 50});
    auto* obj = Node("wen", {40, 40});
    engine::World::Get().BeginDeferAwake();
    auto* wen = obj->AddComponent<game::WenTip>();
    wen->target = tip;
    engine::World::Get().EndDeferAwake();
    // The object starts at 40 by 40 and is resized to 1.25 times the screen on each axis; on a 750
    // by 1334 screen that is 937.5 by 1667.5.
    EXPECT_EQ(engine::ui::RectTransform::Of(obj)->sizeDelta(),
              engine::Vec2(engine::Screen::width() * 1.25f, engine::Screen::height() * 1.25f));
    // Hidden by hand first, so that the enter event is what shows it.
    tip->SetActive(false);
    engine::ui::PointerEventData e;
    wen->OnPointerEnter(e);
    EXPECT_TRUE(tip->activeSelf());
    wen->OnPointerExit(e);
    EXPECT_FALSE(tip->activeSelf());
    wen->OnPointerEnter(e);
    // A click hides the tip as leaving does, with no exit event needed.
    wen->OnPointerClick(e);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "OnPointerEnter========"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "OnPointerExit========"));
    wen->target = nullptr;
    wen->OnPointerEnter(e);  // no tip: nothing to show
}

TEST_F(WidgetBehaviourTest, RotationSpinsEndlesslyAndStopsWhenDisabled) {
    auto* obj = Node("spin", {10, 10});
    auto* rot = obj->AddComponent<game::RotateComponent>();
    ASSERT_TRUE(rot->rotationTween);
    // 360 degrees in 2 s is 180 degrees a second, so 0.5 s gives 90.
    Frames(30);  // a quarter turn in 0.5 s of the 2 s turn
    EXPECT_NEAR(obj->transform().localEulerAngles().z, 90.f, 1.f);
    // With the first 30 frames this makes 180, or 3 s: one and a half turns. A tween that ran only
    // once would have ended at 2 s.
    Frames(150);  // past a whole turn, still going
    EXPECT_TRUE(engine::Tweens::IsTweening(obj));
    obj->SetActive(false);
    EXPECT_FALSE(engine::Tweens::IsTweening(obj));

    auto* other = Node("back", {10, 10});
    // The direction has to be set before the component awakes, because the tween starts then.
    engine::World::Get().BeginDeferAwake();
    auto* ccw = other->AddComponent<game::RotateComponent>();
    ccw->clockwise = false;
    engine::World::Get().EndDeferAwake();
    Frames(30);
    // Minus 90 degrees reads back as 270, as the angle is given in the range from 0 to 360.
    EXPECT_NEAR(other->transform().localEulerAngles().z, 270.f, 1.f);
}

TEST_F(WidgetBehaviourTest, BreathingPulsesFromTheEnabledScale) {
    auto* obj = Node("breath", {10, 10});
    // A start scale other than 1 shows that maxScale is a factor and not an absolute size: 2 times
    // 1.2 gives 2.4.
    obj->transform().setLocalScale(Vec3(2.f));
    auto* breath = obj->AddComponent<game::ScaleBreathComponent>();
    EXPECT_TRUE(breath->IsAnimating());
    EXPECT_FLOAT_EQ(breath->maxScale, 1.2f);
    EXPECT_FLOAT_EQ(breath->interval, 0.6f);
    // The interval of 0.6 s covers the way up and down, so the top is reached at half of it.
    Frames(18);  // 0.3 s: at the top
    EXPECT_NEAR(obj->transform().localScale().x, 2.4f, 0.01f);
    breath->StartBreath();  // already breathing: nothing new
    breath->StopBreath();
    EXPECT_FALSE(breath->IsAnimating());
    // Stopping at the top must bring back the scale of 2 at once, not leave the object at 2.4.
    EXPECT_TRUE(Near(obj->transform().localScale(), Vec3(2.f)));
    EXPECT_FALSE(engine::Tweens::IsTweening(obj));
}

TEST_F(WidgetBehaviourTest, PulseShakeAndPopInLoops) {
    auto* pulse = Node("pulse", {10, 10});
    pulse->AddComponent<game::ScaleComponent>();
    // Each leg takes 0.5 s: up to 1.1, down to 1, up again. The third check proves that the pulse
    // repeats.
    Frames(30);
    EXPECT_NEAR(pulse->transform().localScale().x, 1.1f, 0.01f);
    Frames(30);
    EXPECT_NEAR(pulse->transform().localScale().x, 1.f, 0.01f);
    Frames(30);
    EXPECT_NEAR(pulse->transform().localScale().x, 1.1f, 0.01f);

    // The wait before a shake is random, so the seed makes the run repeatable.
    engine::Random::Seed(3);
    auto* shake = Node("shake", {10, 10});
    shake->AddComponent<game::ShakeComponent>();
    Frames(6);  // 0.1 s: still waiting (the wait is 0.2 to 0.4 s)
    EXPECT_FALSE(engine::Tweens::IsTweening(shake));
    // Now 0.6 s have passed, longer than the longest possible wait, so the shake must have begun.
    Frames(30);
    EXPECT_TRUE(engine::Tweens::IsTweening(shake));

    auto* panel = Node("panel", {10, 10});
    auto* box = Node("box", {10, 10}, engine::Vec2(0.f), panel);
    // The panel is inactive while the component is added, so its opening animation starts only
    // when SetActive(true) enables it with aniObj already set.
    panel->SetActive(false);
    engine::World::Get().BeginDeferAwake();
    auto* ui = panel->AddComponent<game::UIBase>();
    ui->aniObj = box;
    engine::World::Get().EndDeferAwake();
    panel->SetActive(true);
    // The box is at 0 before any frame has run, so the panel never flashes at full size.
    EXPECT_TRUE(Near(box->transform().localScale(), Vec3(0.f)));
    // It overshoots to 1.1 at 0.3 s and settles at 1 by 0.4 s.
    Frames(18);
    EXPECT_NEAR(box->transform().localScale().x, 1.1f, 0.01f);
    Frames(6);
    EXPECT_NEAR(box->transform().localScale().x, 1.f, 0.01f);
    ui->hide();
    EXPECT_FALSE(panel->activeSelf());
    ui->remove();
    // The object is looked up only after a frame has passed, which gives the removal time to take
    // effect.
    Frame();
    EXPECT_EQ(engine::GameObject::Find("Canvas/panel"), nullptr);
}

TEST_F(WidgetBehaviourTest, TopFitShiftsOnlyTallScreens) {
    struct Case {
        int w, h;
        float y;
    };
    // The height to width ratios are about 1.78, 1.78 and 2.17. Only the last one counts as tall,
    // and there y drops from 100 to 40.
    for (const auto& c : std::vector<Case>{{1080, 1920, 100.f}, {750, 1334, 100.f}, {1080, 2340, 40.f}}) {
        // The size must be set before TopFit is added, because the component places the object
        // from the screen it finds then.
        engine::Screen::SetSize(c.w, c.h);
        auto* obj = Node("top", {10, 10}, engine::Vec2(0.f, 100.f));
        obj->AddComponent<game::TopFit>();
        EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(obj)->anchoredPosition().y, c.y) << c.w << "x" << c.h;
    }
    // The screen size is global, so it is put back for the tests that run after this one.
    engine::Screen::SetSize(750, 1334);
}

TEST_F(WidgetBehaviourTest, PlayerHeadFallsBackToMeAndTheDefaultHead) {
    auto* obj = Node("head", {100, 100});
    auto* icon = Node("icon", {80, 80}, engine::Vec2(0.f), obj)->AddComponent<engine::ui::Image>();
    auto* name = Node("name", {200, 40}, engine::Vec2(0.f), obj)->AddComponent<engine::ui::Text>();
    // The icon and name are linked before awaking, since the fallback name is already written when
    // the deferral ends.
    engine::World::Get().BeginDeferAwake();
    auto* head = obj->AddComponent<game::PlayerHeadInfo>();
    head->headIcon = icon;
    head->nameLab = name;
    engine::World::Get().EndDeferAwake();
    EXPECT_EQ(name->text(), "我");
    // The picture is loaded over later frames, so the icon is checked only after two of them.
    Frames(2);
    // The shipped head picture, or the load's failure for it.
    EXPECT_TRUE(icon->sprite() == "Assets/Res/head/1000.png" ||
                log->Contains(engine::LogLevel::Error, "加载资源失败: Assets/Res/head/1000.png, Status: Failed"));
    EXPECT_TRUE(icon->gameObject()->activeSelf());
}
