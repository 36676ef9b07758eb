/*
 * Checks the toasts and the loading window that UIManager shows, using the shipped templates
 * copied by the fixture. Opening either one takes a few frames, so the tests run about five before
 * they look for the object. The toast tests then count frames against the toast's own timing, and
 * the loading tests cover show and hide calls made before and after the window exists. A last test
 * covers preloading, which loads views without showing them.
 */
#include <gtest/gtest.h>

#include "ViewTestFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/common/util/ConstantFun.h"
#include "game/foundation/view/TipUI.h"
#include "game/foundation/view/ViewName.h"

namespace {

using engine::GameObject;
using game::ViewLayer;

// Gives the toasts in their current child order, hidden ones included. The vector is a snapshot:
// when a reused toast later moves among its siblings, an earlier vector keeps its old order.
std::vector<GameObject*> Toasts(game::UIManager* m) {
    return ViewTest::ChildrenNamed(m->tips.get(), "TipUI");
}

std::string Label(GameObject* toast) { return toast->GetComponent<game::TipUI>()->lblDesc->text(); }

TEST_F(ViewTest, ToastShowsItsTextThenShrinksAndHidesItselfAfterItsTween) {
    manager->ShowMsg("挑战币不足");
    Frames(5);
    auto toasts = Toasts(manager);
    ASSERT_EQ(toasts.size(), 1u);
    GameObject* toast = toasts[0];
    EXPECT_EQ(Label(toast), "挑战币不足");
    EXPECT_EQ(game::ConstantFun::_tip.get(), toast);
    // Showing the toast sent one EnableGameClubBtn event whose value was false, which the
    // fixture's listener records as 0.
    EXPECT_TRUE(clubEvents == std::vector<int>{0});

    // Counted from ShowMsg this is frame 65, which has to fall between 1 s and 1.2 s; the next 15
    // frames reach frame 80, past the end. A change of the frame length or of the toast's timing
    // needs new counts.
    Frames(60);  // into the shrink, which starts after 1 s
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_LT(toast->transform().localScale().x, 1.f);
    Frames(15);  // past 1.2 s
    EXPECT_FALSE(toast->activeSelf());
    EXPECT_FLOAT_EQ(toast->transform().localScale().x, 0.f);
}

// The three messages come only 5 frames apart, so the earlier toasts are still showing and none is
// free for reuse. Once all have hidden, a fourth message takes the first object and adds no new
// one.
TEST_F(ViewTest, ToastsShownTogetherEachGetAnObjectAndALaterOneReusesTheFirstFreeOne) {
    manager->ShowMsg("一");
    Frames(5);
    manager->ShowMsg("二");
    Frames(5);
    game::ConstantFun::ShowTip("三");  // the shared toast shortcut goes through the manager
    Frames(5);
    auto toasts = Toasts(manager);
    ASSERT_EQ(toasts.size(), 3u);
    EXPECT_EQ(Label(toasts[2]), "三");

    Frames(90);
    for (auto* t : toasts) EXPECT_FALSE(t->activeSelf());
    manager->ShowMsg("四");
    Frames(5);
    EXPECT_EQ(Toasts(manager).size(), 3u);
    EXPECT_TRUE(toasts[0]->activeSelf());
    EXPECT_EQ(Label(toasts[0]), "四");
    EXPECT_FLOAT_EQ(toasts[0]->transform().localScale().x, 1.f);
    // The reused toast moved from first to last child. Here toasts is still the older snapshot, so
    // toasts[0] is the same object at its new index 2.
    EXPECT_EQ(toasts[0]->transform().GetSiblingIndex(), 2);  // drawn above the others
}

TEST_F(ViewTest, ReshowingAShrinkingToastRestartsItsTimer) {
    manager->ShowMsg("一");
    Frames(5);
    GameObject* toast = Toasts(manager)[0];
    Frames(62);  // shrinking
    // Calls onShow on the component directly, past the manager, while the toast is shrinking. The
    // std::string is spelled out because std::any would otherwise hold a const char*, which is a
    // different type.
    toast->GetComponent<game::TipUI>()->onShow(std::any(std::string("二")));
    EXPECT_FLOAT_EQ(toast->transform().localScale().x, 1.f);
    // Without a restart the toast would be at frame 122 and long hidden. After the restart 55
    // frames are still before the shrink, and 20 more, 75 in all, are past the hiding.
    Frames(55);
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_FLOAT_EQ(toast->transform().localScale().x, 1.f);
    Frames(20);
    EXPECT_FALSE(toast->activeSelf());
}

class LoadingTest : public ViewTest {
  protected:
    // Runs at most 5 frames and tells whether the task succeeded. A task that fails or is still
    // running after those frames gives false.
    bool InitLoading() {
        auto task = manager->InitLoading();
        for (int i = 0; i < 5 && !task.IsDone(); ++i) Frame();
        return task.IsSucceeded();
    }
};

TEST_F(LoadingTest, InitLoadingMakesTheWindowHiddenUnderTheTopLayer) {
    ASSERT_TRUE(InitLoading());
    GameObject* window = manager->loadWindow.get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentObject(), manager->top.get());
    EXPECT_FALSE(window->activeSelf());
    // With the window in place, showing and hiding act at once, so no frame runs between the calls
    // and the checks.
    manager->ShowLoading();
    EXPECT_TRUE(window->activeSelf());
    manager->HideLoading();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(manager->isCloseError);
}

TEST_F(LoadingTest, InitLoadingFailsWithoutItsTemplate) {
    // Removes only the copy in the private folder, and does so before InitLoading asks for it.
    std::filesystem::remove(root_ / "Assets/uiPrefab/LoadWindow.json");
    engine::LogCapture log;
    EXPECT_FALSE(InitLoading());
    EXPECT_FALSE(manager->loadWindow);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "加载预制体失败: LoadWindow, 状态: Failed"));
}

// The first call only starts the opening, and the window arrives hidden. A second call is what
// makes it visible.
TEST_F(LoadingTest, ShowLoadingBeforeTheWindowExistsOpensItAndLeavesItHidden) {
    manager->ShowLoading();
    Frames(5);
    GameObject* window = manager->loadWindow.get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->name(), "LoadWindow");
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(manager->isCloseError);
    manager->ShowLoading();
    EXPECT_TRUE(window->activeSelf());
}

// A hide that comes before the window is kept in isCloseError. The arriving window uses it up: it
// stays hidden and the flag goes back to false, so the request does not carry over to a later
// showing.
TEST_F(LoadingTest, HideLoadingBeforeTheWindowExistsHidesItAsSoonAsItArrives) {
    manager->ShowLoading();
    manager->HideLoading();
    EXPECT_TRUE(manager->isCloseError);
    Frames(5);
    ASSERT_TRUE(manager->loadWindow);
    EXPECT_FALSE(manager->loadWindow->activeSelf());
    EXPECT_FALSE(manager->isCloseError);
}

TEST_F(LoadingTest, ShippedTemplatesLookLikeTheGame) {
    ASSERT_TRUE(InitLoading());
    // Looks down from the window's own transform, as the window is inactive here and
    // GameObject::Find passes over inactive objects.
    auto* label = manager->loadWindow->transform()
                      .Find("bg/lblLoading")
                      ->gameObject()
                      ->GetComponent<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "加载中...");
    manager->ShowMsg("x");
    Frames(5);
    auto* tip = Toasts(manager)[0]->GetComponent<game::TipUI>();
    ASSERT_TRUE(tip->lblDesc);
    EXPECT_FALSE(tip->isShowAni);
    // Toasts never take taps meant for what lies under them.
    EXPECT_FALSE(tip->lblDesc->raycastTarget());
}

TEST_F(ViewTest, PreloadViewLoadsItsListInOrder) {
    manager->preloadList = {"SetDialog", "DayTaskDialog"};
    engine::LogCapture log;
    auto task = manager->PreloadView();
    Frames(6);
    ASSERT_TRUE(task.IsSucceeded());
    std::vector<std::string> infos;
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Info) infos.push_back(line.text);
    // Compares the whole list of info lines, so any other info message logged during the preload
    // would fail the test as well.
    EXPECT_EQ(infos,
              (std::vector<std::string>{"闲时加载界面完毕:SetDialog", "闲时加载界面完毕:DayTaskDialog"}));
    EXPECT_EQ(manager->dialog->transform().childCount(), 0);  // loaded, not shown
}

}  // namespace
