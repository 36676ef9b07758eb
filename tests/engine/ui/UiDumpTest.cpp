/*
 * Builds small interfaces under the fixture's canvas and checks how they look from outside: as the
 * JSON of UiDump, as screen points from FindUiElement, and as the draw order from UiTree::Collect.
 * One test builds a dialog from JSON fields instead of setters, then clicks it to follow a
 * button's bound call from the template to the dispatcher. Another compares draw order with
 * raycast order, since the element drawn on top must also be the one hit first.
 */
#include <gtest/gtest.h>

#include <map>

#include "UiFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/tree/UiDump.h"
#include "engine/ui/tree/UiTree.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/PersistentCalls.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The result points into dump, so dump must outlive it and stay unchanged while it is used. Null
// means that no element has this path.
const Json* FindElement(const Json& dump, const std::string& path) {
    for (auto& e : dump["elements"])
        if (e["path"] == path) return &e;
    return nullptr;
}

// Adds a component by name with template fields whose object references resolve below root.
Component* AddFromTemplate(GameObject* obj, const std::string& type, const Json& fields, GameObject* root) {
    Component* c = obj->AddComponentByName(type);
    if (!c) return nullptr;
    FieldReader reader(fields, [root](const std::string& path) -> GameObject* {
        // An empty path means the root itself. A path that finds nothing gives null, which the
        // bound call to "nowhere" below relies on.
        if (path.empty()) return root;
        Transform* t = root->transform().Find(path);
        return t ? t->gameObject() : nullptr;
    });
    c->ReadFields(reader);
    return c;
}

}  // namespace

TEST_F(UiTest, DumpListsTheActiveInterface) {
    auto* panel = MakeImage("panel", Vec2(375.f, 667.f), Vec2(400.f, 300.f));
    panel->setSprite("Assets/Res/ui/panel.png");
    auto* title = MakeRect("title", panel->gameObject(), Vec2(0.5f, 1.f), Vec2(0.f, -30.f), Vec2(300.f, 40.f));
    title->gameObject()->AddComponent<Text>()->setText("设置");
    auto* btnImg = MakeImage("btnClose", Vec2(150.f, 100.f), Vec2(60.f, 60.f), panel->gameObject());
    btnImg->gameObject()->AddComponent<Button>()->setInteractable(false);
    auto* hidden = MakeRect("hidden", panel->gameObject(), Vec2(0.5f), Vec2(0.f), Vec2(10.f, 10.f));
    MakeRect("under", hidden->gameObject(), Vec2(0.5f), Vec2(0.f), Vec2(10.f, 10.f));
    hidden->gameObject()->SetActive(false);

    Json dump = UiDump();
    EXPECT_EQ(dump["screen"]["width"], 750);
    EXPECT_EQ(dump["canvases"][0]["path"], "Canvas");
    const Json* p = FindElement(dump, "Canvas/panel");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ((*p)["sprite"], "Assets/Res/ui/panel.png");
    // The image is centred on (375, 667), and the dump gives the lower-left corner and size: 375 -
    // 200 = 175 and 667 - 150 = 517.
    EXPECT_EQ((*p)["rect"], Json::parse("[175.0, 517.0, 400.0, 300.0]"));
    EXPECT_EQ((*p)["components"], Json::parse(R"(["RectTransform", "Image"])"));
    const Json* t = FindElement(dump, "Canvas/panel/title");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ((*t)["text"], "设置");
    const Json* b = FindElement(dump, "Canvas/panel/btnClose");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ((*b)["interactable"], false);
    const Json* h = FindElement(dump, "Canvas/panel/hidden");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ((*h)["active"], false);
    // An inactive object is still listed, marked as not active, but the walk stops there and its
    // children are left out.
    EXPECT_EQ(FindElement(dump, "Canvas/panel/hidden/under"), nullptr);
}

TEST_F(UiTest, FindUiElementGivesTheScreenCentre) {
    MakeImage("btn", Vec2(100.f, 200.f), Vec2(50.f, 30.f));
    auto c = FindUiElement("Canvas/btn");
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, Vec2(100.f, 200.f));
    // Twice the reference height of 1334 gives a canvas scale of 2, so the centre (100, 200) moves
    // to (200, 400).
    Screen::SetSize(1500, 2668);
    EXPECT_EQ(*FindUiElement("Canvas/btn"), Vec2(200.f, 400.f));
    EXPECT_FALSE(FindUiElement("Canvas/nothing"));
    GameObject::Create("plain", canvasObject);
    // The object exists, but it was given no RectTransform, so there is no centre to report.
    EXPECT_FALSE(FindUiElement("Canvas/plain"));
}

TEST_F(UiTest, TemplatesDescribeViewsByComponentName) {
    for (const char* name : {"RectTransform", "Canvas", "CanvasGroup", "Image", "Text", "Mask", "RectMask", "Button",
                             "Toggle", "ToggleGroup", "Slider", "InputField", "ScrollRect", "RecycleList",
                             "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "ContentSizeFitter",
                             "PointerListener"})
        EXPECT_TRUE(ComponentRegistry::Has(name)) << name;

    // A dialog written as data: a rect, a picture, a label, and a button bound to a method by name.
    auto* root = GameObject::Create("SetDialog", canvasObject);
    auto* label = GameObject::Create("lblDesc", root);
    // All five components are added and filled before the matching EndDeferAwake; the checks start
    // only once the pair is closed.
    World::Get().BeginDeferAwake();
    AddFromTemplate(root, "RectTransform", Json::parse(R"({"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[-100,-200]})"), root);
    AddFromTemplate(root, "Image", Json::parse(R"({"sprite":"Assets/Res/ui/bg.png","color":"#FFF5E0","gray":true})"), root);
    AddFromTemplate(label, "RectTransform", Json::parse(R"({"anchorMin":[0.5,1],"anchorMax":[0.5,1],"pivot":[0.5,1],"anchoredPosition":[0,-20],"sizeDelta":[300,50]})"), root);
    AddFromTemplate(label, "Text", Json::parse(R"({"text":"<color=#FF0000>1</color>","fontSize":36,"alignment":"UpperLeft","outlineWidth":0.3})"), root);
    AddFromTemplate(root, "Button", Json::parse(R"({"onClick":[{"target":"","method":"ClickClose"},{"target":"nowhere","method":"Lost"}]})"), root);
    World::Get().EndDeferAwake();

    auto* img = root->GetComponent<Image>();
    EXPECT_EQ(img->sprite(), "Assets/Res/ui/bg.png");
    EXPECT_TRUE(img->gray());
    auto* text = label->GetComponent<Text>();
    EXPECT_EQ(text->fontSize(), 36);
    EXPECT_EQ(text->alignment(), TextAnchor::UpperLeft);
    EXPECT_FLOAT_EQ(text->outlineWidth(), 0.3f);
    Rect r = root->GetComponent<RectTransform>()->GetScreenRect();
    // The anchors span the 750 x 1334 canvas and the size delta takes off 100 and 200, half at
    // each side: 650 x 1134 starting at (50, 100).
    EXPECT_EQ(r, Rect(50.f, 100.f, 650.f, 1134.f));
    // The dialog's top is at 100 + 1134 = 1234. The label hangs from it by its top pivot, 20
    // lower.
    EXPECT_EQ(label->GetComponent<RectTransform>()->GetScreenRect().yMax(), 1234.f - 20.f);

    std::vector<std::string> delivered;
    PersistentCalls::SetDispatcher([&](GameObject* target, const std::string& method) {
        delivered.push_back(target->name() + "." + method);
        return true;
    });
    LogCapture logs;
    // The point lies inside the dialog and well below the label, which spans 1164 to 1214 in
    // height, so the press lands on the button's own picture.
    EventSystem::Click(Vec2(375.f, 300.f));
    // The dispatcher holds a reference to the local list, so it must be cleared before the test
    // returns.
    PersistentCalls::SetDispatcher(nullptr);
    // The empty target resolved to the root, hence the name SetDialog. The call whose target was
    // not found never reaches the dispatcher and is logged instead.
    EXPECT_EQ(delivered, (std::vector<std::string>{"SetDialog.ClickClose"}));
    ASSERT_FALSE(logs.lines().empty());
    EXPECT_EQ(logs.lines().back().text, "no target for the bound call Lost");
}

TEST_F(UiTest, NestedCanvasWithItsOwnSortingDrawsAboveLaterSiblings) {
    auto* popup = MakeImage("popup", Vec2(375.f, 667.f), Vec2(100.f, 100.f));
    auto* nested = popup->gameObject()->AddComponent<Canvas>();
    nested->setOverrideSorting(true);
    nested->setSortingOrder(3);
    auto* later = MakeImage("later", Vec2(375.f, 667.f), Vec2(100.f, 100.f));
    auto nodes = UiTree::Collect();
    std::map<std::string, int> order;
    for (auto& n : nodes) order[n.object->name()] = n.drawIndex;
    // Under one canvas the later sibling would be drawn last. The nested canvas's own sorting
    // order lifts popup above it.
    EXPECT_GT(order["popup"], order["later"]);
    EXPECT_EQ(EventSystem::RaycastAll(Vec2(375.f, 667.f)).front().gameObject, popup->gameObject());
    nested->setOverrideSorting(false);
    // Without the override, sibling order decides again, and the hit order follows at once.
    EXPECT_EQ(EventSystem::RaycastAll(Vec2(375.f, 667.f)).front().gameObject, later->gameObject());
}
