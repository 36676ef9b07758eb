#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/events/PointerListener.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Records every pointer event its object hears, as "name:event".
std::vector<std::string>* gLog = nullptr;

PointerListener* Listen(GameObject* o) {
    auto* l = o->AddComponent<PointerListener>();
    std::string n = o->name();
    l->onEnter = [n](PointerEventData&) { gLog->push_back(n + ":enter"); };
    l->onExit = [n](PointerEventData&) { gLog->push_back(n + ":exit"); };
    l->onDown = [n](PointerEventData&) { gLog->push_back(n + ":down"); };
    l->onUp = [n](PointerEventData&) { gLog->push_back(n + ":up"); };
    l->onClick = [n](PointerEventData&) { gLog->push_back(n + ":click"); };
    return l;
}

// A hole in the middle: clicks there go to whatever is below.
class HoleImage : public Image {
public:
    Rect hole;
    bool IsRaycastLocationValid(const Vec2& p) const override { return !hole.Contains(p); }
};

class EventTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        gLog = &log;
        EventSystem::setInputPolling(false);
    }
    void TearDown() override {
        gLog = nullptr;
        UiTest::TearDown();
    }
    Button* MakeButton(const std::string& name, Vec2 centre, int* clicks) {
        auto* img = MakeImage(name, centre, Vec2(200.f, 80.f));
        auto* b = img->gameObject()->AddComponent<Button>();
        b->onClick().AddListener([clicks] { ++*clicks; });
        return b;
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(EventTest, TopmostElementTakesTheClick) {
    auto* under = MakeImage("under", Vec2(300.f, 300.f), Vec2(200.f, 200.f));
    auto* over = MakeImage("over", Vec2(350.f, 300.f), Vec2(200.f, 200.f));
    Listen(under->gameObject());
    Listen(over->gameObject());
    EventSystem::Click(Vec2(320.f, 300.f));
    EXPECT_EQ(log, (std::vector<std::string>{"over:down", "over:enter", "over:up", "over:click"}));

    // Moving the earlier sibling last puts it on top.
    log.clear();
    under->transform().SetAsLastSibling();
    EventSystem::Click(Vec2(320.f, 300.f));
    EXPECT_EQ(log, (std::vector<std::string>{"under:down", "over:exit", "under:enter", "under:up", "under:click"}));
    // Only the overlap is contested.
    EXPECT_EQ(EventSystem::RaycastAll(Vec2(210.f, 300.f)).size(), 1u);
    EXPECT_EQ(EventSystem::RaycastAll(Vec2(320.f, 300.f)).size(), 2u);
}

TEST_F(EventTest, HigherSortingOrderCanvasIsOnTopWhateverItsPlaceInTheHierarchy) {
    auto* low = MakeImage("low", Vec2(300.f, 300.f), Vec2(100.f, 100.f));
    auto* top = GameObject::Create("Top");
    top->AddComponent<Canvas>()->setSortingOrder(5);
    auto* high = MakeImage("high", Vec2(300.f, 300.f), Vec2(100.f, 100.f), nullptr);
    high->transform().SetParent(&top->transform(), false);
    canvas->setSortingOrder(10);
    EXPECT_EQ(EventSystem::RaycastAll(Vec2(300.f, 300.f)).front().gameObject, low->gameObject());
    canvas->setSortingOrder(0);
    EXPECT_EQ(EventSystem::RaycastAll(Vec2(300.f, 300.f)).front().gameObject, high->gameObject());
}

TEST_F(EventTest, ClickOnALabelReachesItsButton) {
    int clicks = 0;
    auto* b = MakeButton("btn", Vec2(375.f, 200.f), &clicks);
    auto* label = MakeRect("label", b->gameObject(), Vec2(0.5f), Vec2(0.f), Vec2(180.f, 60.f));
    label->gameObject()->AddComponent<Text>()->setText("确定");
    EXPECT_EQ(EventSystem::RaycastAll(Vec2(375.f, 200.f)).front().gameObject, label->gameObject());
    EventSystem::Click(Vec2(375.f, 200.f));
    EXPECT_EQ(clicks, 1);
    // Released somewhere else: no click.
    EventSystem::PointerDown(Vec2(375.f, 200.f));
    EventSystem::PointerUp(Vec2(375.f, 600.f));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventTest, NonInteractableButtonSwallowsTheClick) {
    int outer = 0, inner = 0;
    auto* parent = MakeButton("parent", Vec2(375.f, 400.f), &outer);
    parent->gameObject()->GetComponent<RectTransform>()->setSizeDelta(Vec2(600.f, 600.f));
    auto* child = MakeImage("child", Vec2(0.f), Vec2(100.f, 100.f), parent->gameObject());
    auto* b = child->gameObject()->AddComponent<Button>();
    b->onClick().AddListener([&] { ++inner; });

    b->setInteractable(false);
    EventSystem::Click(Vec2(375.f, 400.f));
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(outer, 0);
    b->setInteractable(true);
    EventSystem::Click(Vec2(375.f, 400.f));
    EXPECT_EQ(inner, 1);
    // A canvas group above that is not interactable stops it too, without hiding it from the pointer.
    parent->gameObject()->AddComponent<CanvasGroup>()->setInteractable(false);
    EventSystem::Click(Vec2(375.f, 400.f));
    EXPECT_EQ(inner, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventTest, MaskedChildIsNotClickableOutsideTheMask) {
    for (bool rectMask : {false, true}) {
        SCOPED_TRACE(rectMask);
        auto* view = MakeImage("view", Vec2(375.f, 600.f), Vec2(200.f, 200.f));
        if (rectMask)
            view->gameObject()->AddComponent<RectMask>();
        else
            view->gameObject()->AddComponent<Mask>();
        view->setRaycastTarget(false);
        auto* below = MakeImage("below", Vec2(375.f, 800.f), Vec2(300.f, 100.f));
        below->transform().SetAsFirstSibling();
        // A long row inside the view that sticks out above it, over "below".
        auto* row = MakeImage("row", Vec2(0.f, 100.f), Vec2(150.f, 400.f), view->gameObject());
        EXPECT_EQ(EventSystem::RaycastAll(Vec2(375.f, 650.f)).front().gameObject, row->gameObject());
        EXPECT_EQ(EventSystem::RaycastAll(Vec2(375.f, 800.f)).front().gameObject, below->gameObject());
        DestroyImmediate(view->gameObject());
        DestroyImmediate(below->gameObject());
    }
}

TEST_F(EventTest, RaycastFilterLetsClicksThroughAHole) {
    int clicks = 0;
    MakeButton("btn", Vec2(375.f, 667.f), &clicks);
    // A full-screen dimmer on top with a hole over the button.
    auto* dimObj = GameObject::Create("dim", canvasObject);
    auto* rt = dimObj->AddComponent<RectTransform>();
    rt->setAnchorMin(Vec2(0.f));
    rt->setAnchorMax(Vec2(1.f));
    rt->setSizeDelta(Vec2(0.f));
    auto* dim = dimObj->AddComponent<HoleImage>();
    dim->hole = Rect(325.f, 617.f, 100.f, 100.f);
    Listen(dimObj);

    EventSystem::Click(Vec2(375.f, 667.f));
    EXPECT_EQ(clicks, 1);
    EventSystem::Click(Vec2(375.f, 900.f));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.back(), "dim:click");
    // Inside the hole but off the button: nothing there.
    EventSystem::Click(Vec2(330.f, 710.f));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventTest, PointerOverInterfaceIsAnsweredAnyTime) {
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());  // no pointer seen yet
    auto* panel = MakeImage("panel", Vec2(375.f, 667.f), Vec2(400.f, 400.f));
    EventSystem::PointerMove(Vec2(375.f, 667.f));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EventSystem::PointerMove(Vec2(20.f, 20.f));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    // The answer follows the interface as it is now, not as it was when the pointer last moved.
    panel->GetComponent<RectTransform>()->setAnchoredPosition(Vec2(20.f, 20.f));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    panel->setRaycastTarget(false);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    panel->setRaycastTarget(true);
    panel->gameObject()->AddComponent<CanvasGroup>()->setBlocksRaycasts(false);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    panel->GetComponent<CanvasGroup>()->setBlocksRaycasts(true);
    canvasObject->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventTest, EnterAndExitFollowTheHierarchy) {
    auto* panel = MakeImage("panel", Vec2(375.f, 667.f), Vec2(400.f, 400.f));
    auto* icon = MakeImage("icon", Vec2(0.f), Vec2(50.f, 50.f), panel->gameObject());
    Listen(panel->gameObject());
    Listen(icon->gameObject());
    EventSystem::PointerMove(Vec2(375.f, 667.f));
    EXPECT_EQ(log, (std::vector<std::string>{"icon:enter", "panel:enter"}));
    log.clear();
    // From the icon to the panel around it: the panel is not left.
    EventSystem::PointerMove(Vec2(375.f, 800.f));
    EXPECT_EQ(log, (std::vector<std::string>{"icon:exit"}));
    log.clear();
    EventSystem::PointerMove(Vec2(10.f, 10.f));
    EXPECT_EQ(log, (std::vector<std::string>{"panel:exit"}));
}

TEST_F(EventTest, DraggingAScrollViewCancelsTheClickOfAButtonInIt) {
    int clicks = 0;
    auto* view = MakeImage("view", Vec2(375.f, 667.f), Vec2(400.f, 400.f));
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = MakeRect("content", view->gameObject(), Vec2(0.5f, 1.f), Vec2(0.f), Vec2(400.f, 1000.f), Vec2(0.5f, 1.f));
    scroll->setContent(content);
    scroll->setHorizontal(false);
    auto* btnImg = MakeImage("btn", Vec2(0.f, 400.f), Vec2(200.f, 80.f), content->gameObject());
    btnImg->gameObject()->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });

    // A press and release within the drag threshold still clicks.
    EventSystem::PointerDown(Vec2(375.f, 767.f));
    EventSystem::PointerMove(Vec2(378.f, 771.f));
    EventSystem::PointerUp(Vec2(378.f, 771.f));
    EXPECT_EQ(clicks, 1);

    EventSystem::PointerDown(Vec2(375.f, 767.f));
    EventSystem::PointerMove(Vec2(375.f, 787.f));
    EventSystem::PointerMove(Vec2(375.f, 867.f));
    EventSystem::PointerUp(Vec2(375.f, 867.f));
    EXPECT_EQ(clicks, 1);
    // The content followed the pointer up by 100 units, sideways not at all.
    EXPECT_NEAR(content->anchoredPosition().y, 100.f, 0.01f);
    EXPECT_NEAR(content->anchoredPosition().x, 0.f, 0.01f);
    // And cannot be dragged past its end (1000 tall in a 400 view).
    EventSystem::PointerDown(Vec2(375.f, 467.f));
    EventSystem::PointerMove(Vec2(375.f, 1300.f));
    EventSystem::PointerUp(Vec2(375.f, 1300.f));
    EXPECT_NEAR(content->anchoredPosition().y, 600.f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4f);
    scroll->setVerticalNormalizedPosition(1.f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 0.01f);
}

TEST_F(EventTest, DestroyingTheButtonFromItsClickHandlerIsSafe) {
    auto* img = MakeImage("btn", Vec2(375.f, 667.f), Vec2(200.f, 80.f));
    auto* b = img->gameObject()->AddComponent<Button>();
    Listen(img->gameObject());
    b->onClick().AddListener([&] { DestroyImmediate(img->gameObject()); });
    EventSystem::Click(Vec2(375.f, 667.f));
    EventSystem::PointerMove(Vec2(10.f, 10.f));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventTest, InputHookFeedsThePointerFromTheInputModule) {
    int clicks = 0;
    MakeButton("btn", Vec2(375.f, 667.f), &clicks);
    EventSystem::setInputPolling(true);
    Frame();  // an idle pointer feeds nothing
    EXPECT_FALSE(EventSystem::pointerKnown());
    Input::SetPointer(Vec2(375.f, 667.f), true);
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Input::SetPointer(Vec2(375.f, 667.f), false);
    Frame();
    EXPECT_EQ(clicks, 1);
}
