/*
 * Drives the widgets through their setters and through simulated clicks, text and keys, then
 * compares their state with the values their listeners received. Toggles, slider and input field
 * are checked for what they refuse or correct as well as for what they accept: out-of-range
 * numbers, NaN, surplus characters and malformed bytes. The Utf8 helpers are tested alone. The
 * last two tests cover image meshes, picture sizes and materials, where a change to one element
 * must not show on another that shares its material.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "engine/ui/widgets/Utf8.h"

using namespace engine;
using namespace engine::ui;

TEST_F(UiTest, TogglesOfAGroupKeepOneOn) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<int> changes(2, 0);
    for (int i = 0; i < 2; ++i) {
        auto* img = MakeImage("tab" + std::to_string(i), Vec2(200.f + 300.f * i, 1200.f), Vec2(200.f, 80.f));
        auto* check = MakeImage("check", Vec2(0.f), Vec2(20.f, 20.f), img->gameObject());
        auto* t = img->gameObject()->AddComponent<Toggle>();
        t->setGraphic(check);
        t->setGroup(group);
        // The index is captured by value because i changes with each pass; the counters are
        // captured by reference and outlive the clicks.
        t->onValueChanged().AddListener([&changes, i](bool) { ++changes[i]; });
        tabs.push_back(t);
    }
    tabs[0]->setIsOn(true);
    EXPECT_TRUE(tabs[0]->graphic()->enabled());
    EXPECT_FALSE(tabs[1]->graphic()->enabled());
    EventSystem::Click(Vec2(500.f, 1200.f));
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_FALSE(tabs[0]->isOn());
    // Tab 0 went on and then off, which makes two changes; tab 1 only went on. The group's
    // switching off of the old tab therefore notifies too.
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
    // Clicking the tab that is on leaves it on.
    EventSystem::Click(Vec2(500.f, 1200.f));
    EXPECT_TRUE(tabs[1]->isOn());
    group->setAllowSwitchOff(true);
    EventSystem::Click(Vec2(500.f, 1200.f));
    // With switching off allowed, the same click that had no effect before now leaves the group
    // with no toggle on.
    EXPECT_FALSE(group->AnyTogglesOn());
    tabs[0]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes[0], 2);
}

TEST_F(UiTest, SliderKeepsItsValueInRangeAndMovesItsFill) {
    auto* bar = MakeImage("bar", Vec2(375.f, 300.f), Vec2(400.f, 40.f));
    auto* fill = MakeRect("fill", bar->gameObject(), Vec2(0.f), Vec2(0.f), Vec2(0.f));
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    slider->setFillRect(fill);
    slider->setMinValue(10.f);
    slider->setMaxValue(20.f);
    std::vector<float> seen;
    slider->onValueChanged().AddListener([&](float v) { seen.push_back(v); });

    slider->setValue(15.f);
    // 15 is halfway from 10 to 20, so the fill takes half of the bar's 400. Its own size was zero,
    // so the width comes from the slider.
    EXPECT_NEAR(fill->GetScreenRect().width, 200.f, 0.01f);
    slider->setValue(99.f);
    EXPECT_EQ(slider->value(), 20.f);
    slider->setValue(std::numeric_limits<float>::quiet_NaN());
    // NaN compares false with everything, so it needs its own rule besides the clamp: it becomes
    // the minimum.
    EXPECT_EQ(slider->value(), 10.f);
    slider->setWholeNumbers(true);
    slider->setValue(12.6f);
    EXPECT_EQ(slider->value(), 13.f);
    // Listeners get the value after clamping and rounding, not the one passed in: 99 arrives as 20
    // and 12.6 as 13.
    EXPECT_EQ(seen, (std::vector<float>{15.f, 20.f, 10.f, 13.f}));

    // A press at three quarters of the bar.
    slider->setWholeNumbers(false);
    // The bar runs from 175 to 575, so 475 is 0.75 of the way: 10 + 0.75 * 10 = 17.5. Whole
    // numbers had to be off for this to survive.
    EventSystem::Click(Vec2(175.f + 300.f, 300.f));
    EXPECT_NEAR(slider->value(), 17.5f, 0.01f);
    // Equal ends: normalised value 0, no division by zero.
    slider->setMaxValue(10.f);
    // Lowering the maximum pulls the current 17.5 down with it.
    EXPECT_EQ(slider->value(), 10.f);
    EXPECT_EQ(slider->normalizedValue(), 0.f);
}

TEST_F(UiTest, InputFieldEditsWithinItsCharacterLimit) {
    auto* box = MakeImage("name", Vec2(375.f, 600.f), Vec2(400.f, 80.f));
    auto* label = MakeRect("label", box->gameObject(), Vec2(0.5f), Vec2(0.f), Vec2(380.f, 60.f));
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->setTextComponent(label->gameObject()->AddComponent<Text>());
    field->setCharacterLimit(4);
    std::vector<std::string> changed, ended;
    field->onValueChanged().AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit().AddListener([&](const std::string& s) { ended.push_back(s); });

    EventSystem::ProcessText("ignored");  // not focused yet
    EventSystem::Click(Vec2(375.f, 600.f));
    EXPECT_TRUE(field->isFocused());
    EventSystem::ProcessText("玩家");
    EventSystem::ProcessText("小鹅呀");  // only two characters fit
    EXPECT_EQ(field->text(), "玩家小鹅");
    EXPECT_EQ(field->textComponent()->text(), "玩家小鹅");
    // Backspace removes a whole character, here three bytes of UTF-8, not a single byte.
    EventSystem::ProcessKey(UiKey::Backspace);
    EXPECT_EQ(field->text(), "玩家小");
    // Malformed bytes never reach the text.
    EventSystem::ProcessText("\xff\xc3");
    // 0xff cannot start a sequence and 0xc3 lacks its second byte, so nothing is left to append.
    EXPECT_EQ(field->text(), "玩家小");
    // A press elsewhere ends the edit.
    EventSystem::Click(Vec2(20.f, 20.f));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"玩家小"}));
    // Three entries only: the text typed before focus and the malformed bytes changed nothing and
    // so raised no event.
    EXPECT_EQ(changed, (std::vector<std::string>{"玩家", "玩家小鹅", "玩家小"}));
    // Code is held to the limit too, cutting between characters.
    field->setText("一二三四五六");
    EXPECT_EQ(field->text(), "一二三四");
}

TEST(Utf8Test, CountsAndCutsByCharacter) {
    // One, three and four bytes make 8 bytes but 3 characters.
    EXPECT_EQ(Utf8::Length("a玩😀"), 3u);
    EXPECT_EQ(Utf8::Truncate("a玩😀b", 2), "a玩");
    EXPECT_EQ(Utf8::DropLast("a😀"), "a");
    EXPECT_EQ(Utf8::Sanitize("a\xe7\x8e"), "a");             // cut sequence
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape before it; the same goes for c below.
    EXPECT_EQ(Utf8::Sanitize("\xc0\xaf" "b"), "b");          // overlong form
    EXPECT_EQ(Utf8::Sanitize("\xed\xa0\x80" "c"), "c");      // surrogate
}

TEST_F(UiTest, ImageFillGrayAndNativeSize) {
    auto* img = MakeImage("icon", Vec2(100.f, 100.f), Vec2(80.f, 80.f));
    img->setType(Image::Type::Filled);
    img->setFillAmount(1.5f);
    EXPECT_EQ(img->fillAmount(), 1.f);
    img->setFillAmount(std::nanf(""));
    EXPECT_EQ(img->fillAmount(), 0.f);

    // Horizontal fill from the left covers the left part of the rect.
    img->setFillMethod(Image::FillMethod::Horizontal);
    img->setFillAmount(0.25f);
    UiMesh mesh;
    img->PopulateMesh(mesh);
    float maxX = -1e9f;
    for (auto& v : mesh.vertices) maxX = std::max(maxX, v.position.x);
    // Vertices are relative to the centred pivot, so the rect runs from -40 to 40, and a quarter
    // of 80 ends at -20.
    EXPECT_NEAR(maxX, -40.f + 20.f, 0.01f);

    // A radial fill of a half covers half the area.
    img->setFillMethod(Image::FillMethod::Radial360);
    img->setFillAmount(0.5f);
    // The same mesh is filled again, so the call has to replace the earlier triangles; leftovers
    // would add to the area measured below.
    img->PopulateMesh(mesh);
    float area = 0.f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
             c = mesh.vertices[mesh.indices[i + 2]].position;
        // Half the cross product of two edges is the triangle's area; the absolute value makes the
        // winding irrelevant.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    EXPECT_NEAR(area, 80.f * 80.f / 2.f, 1.f);

    // Grey: each image gets its own material, so others sharing one stay in colour.
    auto shared = UiMaterial::MakeGray();
    auto* other = MakeImage("other", Vec2(300.f, 100.f), Vec2(80.f, 80.f));
    img->setMaterial(shared);
    other->setMaterial(shared);
    img->setGray(true);
    EXPECT_TRUE(img->gray());
    EXPECT_FALSE(other->gray());
    EXPECT_TRUE(img->material()->HasProperty("_GrayScale"));
    img->setGray(false);
    EXPECT_FALSE(img->gray());

    EXPECT_FALSE(img->SetNativeSize());  // no picture
    img->setSprite("Assets/Res/animal/2001.png");
    // The provider is set for the Image class, not for one image, so it is cleared at the end to
    // keep it from other tests.
    Image::SetPictureSizeProvider([](const std::string& a) -> std::optional<Vec2> {
        if (a == "Assets/Res/animal/2001.png") return Vec2(64.f, 32.f);
        return std::nullopt;
    });
    EXPECT_TRUE(img->SetNativeSize());
    // The anchors sit at one point, so the rect takes exactly the picture's size in place of the
    // former 80 x 80.
    EXPECT_EQ(img->rectTransform()->rect().size(), Vec2(64.f, 32.f));
    img->setSprite("Assets/missing.png");
    EXPECT_FALSE(img->SetNativeSize());
    Image::SetPictureSizeProvider(nullptr);
}

TEST_F(UiTest, TextFaceMaterialIsCopiedOnWrite) {
    auto* a = MakeRect("a", canvasObject, Vec2(0.5f), Vec2(0.f), Vec2(100.f, 40.f))->gameObject()->AddComponent<Text>();
    auto* b = MakeRect("b", canvasObject, Vec2(0.5f), Vec2(0.f), Vec2(100.f, 40.f))->gameObject()->AddComponent<Text>();
    // Both texts start on one shared material. The first outline setter gives a its own copy, so b
    // still reads a width of 0.
    EXPECT_EQ(a->fontSharedMaterial(), b->fontSharedMaterial());
    a->setOutlineWidth(0.2f);
    a->setOutlineColor(Vec4(1.f, 1.f, 1.f, 1.f));
    EXPECT_EQ(a->outlineWidth(), 0.2f);
    EXPECT_EQ(b->outlineWidth(), 0.f);
    for (const char* prop : {"_OutlineColor", "_OutlineWidth", "_OutlineSoftness", "_FaceDilate", "_FaceColor"})
        EXPECT_TRUE(a->fontMaterial()->HasProperty(prop)) << prop;
    a->setText("<color=#FF0000>3</color>/5");
    // The tagged 3 and the untagged /5 make two runs.
    ASSERT_EQ(a->runs().size(), 2u);
    EXPECT_EQ(a->plainText(), "3/5");
    a->setSupportRichText(false);
    // With rich text off, the same string is split again without reading tags, so the markup
    // itself becomes drawn text.
    EXPECT_EQ(a->runs().front().text, "<color=#FF0000>3</color>/5");
}
