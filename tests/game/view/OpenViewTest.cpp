/*
 * Exercises how the view manager opens, reuses, hides and destroys views on its layers. A probe
 * view records how often it was shown and carries a state value, which tells a reused object from
 * a fresh copy. Opening is asynchronous when the template must be loaded, so those tests step
 * frames before reading the task, while a view that already exists is shown inside the call. The
 * later tests cover the pop-in animation, parameters and the loading window.
 */
#include <gtest/gtest.h>

#include "ViewTestFixture.h"
#include "engine/core/Log.h"
#include "game/foundation/view/ViewName.h"

namespace {

using engine::GameObject;
using game::ViewLayer;

TEST_F(ViewTest, OpeningTwiceReusesTheObjectPutsItOnTopAndShowsItAgain) {
    GameObject* first = OpenObject("SetDialog", ViewLayer::dialog, std::any(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "SetDialog");
    EXPECT_EQ(first->parentObject(), manager->dialog.get());
    GameObject* other = OpenObject("DayTaskDialog", ViewLayer::dialog);
    // Later siblings lie on top: SetDialog is at 0 and this one at 1 until SetDialog is opened
    // again and moves to the end.
    EXPECT_EQ(other->transform().GetSiblingIndex(), 1);

    GameObject* again = OpenObject("SetDialog", ViewLayer::dialog, std::any(2));
    EXPECT_EQ(again, first);
    EXPECT_EQ(ChildrenNamed(manager->dialog.get(), "SetDialog").size(), 1u);
    EXPECT_EQ(first->transform().GetSiblingIndex(), 1);  // above DayTaskDialog now
    auto* probe = first->GetComponent<ProbeView>();
    EXPECT_EQ(probe->shown, 2);
    // The second opening replaces the parameter on the reused component, so 2 is read and not the
    // earlier 1.
    EXPECT_EQ(probe->GetParameter<int>(), 2);
}

TEST_F(ViewTest, AReusedViewShowsAtOnceWithinTheCall) {
    GameObject* dialog = OpenObject("SetDialog", ViewLayer::dialog);
    manager->CloseView("SetDialog");
    ASSERT_FALSE(dialog->activeSelf());
    auto task = manager->OpenView("SetDialog", ViewLayer::dialog);
    // No frame has run yet, so the object is shown within the call; the task's result is read only
    // after the frame below.
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(dialog->GetComponent<ProbeView>()->shown, 2);
    Frame();
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.value().get(), dialog);
}

TEST_F(ViewTest, CloseViewKeepsTheViewInactiveWithItsStateForTheNextOpening) {
    GameObject* dialog = OpenObject("SetDialog", ViewLayer::dialog);
    dialog->GetComponent<ProbeView>()->state = 42;
    // With false the view is only made inactive, so its component keeps the 42 until the next
    // opening. Passing true destroys it instead.
    manager->CloseView("SetDialog", false);
    Frame();
    ASSERT_TRUE(engine::Alive(engine::Ref<GameObject>(dialog)));
    EXPECT_FALSE(dialog->activeSelf());

    GameObject* again = OpenObject("SetDialog", ViewLayer::dialog);
    EXPECT_EQ(again, dialog);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->GetComponent<ProbeView>()->state, 42);
}

TEST_F(ViewTest, HideDestroysSoTheNextOpeningIsAFreshCopy) {
    // Kept as a Ref because the object is destroyed below, and a plain pointer could not be asked
    // whether it is still alive.
    engine::Ref<GameObject> dialog = OpenObject("SetDialog", ViewLayer::dialog);
    dialog->GetComponent<ProbeView>()->state = 42;
    // Drops the entry made by the opening, leaving only what hide adds.
    clubEvents.clear();
    dialog->GetComponent<ProbeView>()->hide();
    // The button event is there as soon as hide returns, whereas the object is checked for
    // destruction only after a frame.
    EXPECT_EQ(clubEvents, std::vector<int>{1});
    Frame();
    EXPECT_FALSE(engine::Alive(dialog));

    GameObject* fresh = OpenObject("SetDialog", ViewLayer::dialog);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetComponent<ProbeView>()->state, 0);
    EXPECT_EQ(fresh->GetComponent<ProbeView>()->shown, 1);
}

TEST_F(ViewTest, CloseViewUsesThePartBeforeTheFirstUnderscoreOnEveryLayer) {
    GameObject* onDialog = OpenObject("SetDialog", ViewLayer::dialog);
    // Reuse looks within one layer: the same name on tips gives a second object and leaves the one
    // on dialog alone.
    GameObject* onTips = OpenObject("SetDialog", ViewLayer::tips);
    GameObject* unrelated = OpenObject("DayTaskDialog", ViewLayer::dialog);
    ASSERT_NE(onDialog, onTips);

    // The name is cut at the first underscore, giving "SetDialog". Cutting at the last one would
    // give "SetDialog_fromLevel", which matches no open view.
    manager->CloseView("SetDialog_fromLevel_2");
    EXPECT_FALSE(onDialog->activeSelf());
    EXPECT_FALSE(onTips->activeSelf());
    EXPECT_TRUE(unrelated->activeSelf());

    // Both views are already inactive at this point, so destroying by name has to find hidden
    // views too.
    manager->CloseView("SetDialog", true);
    Frame();
    EXPECT_TRUE(ChildrenNamed(manager->dialog.get(), "SetDialog").empty());
    EXPECT_TRUE(ChildrenNamed(manager->tips.get(), "SetDialog").empty());
    EXPECT_EQ(ChildrenNamed(manager->dialog.get(), "DayTaskDialog").size(), 1u);
}

TEST_F(ViewTest, CloseOtherHidesEveryDialogThenShowsTheSameNamedOneAgain) {
    GameObject* set = OpenObject("SetDialog", ViewLayer::dialog);
    GameObject* task = OpenObject("DayTaskDialog", ViewLayer::dialog);
    // The closing step hides both dialogs, the requested one included, before the opening shows it
    // again. That is why the same object comes back active while the other stays hidden.
    GameObject* again = Open("SetDialog", ViewLayer::dialog, {}, true).value().get();
    EXPECT_EQ(again, set);
    EXPECT_TRUE(set->activeSelf());
    EXPECT_FALSE(task->activeSelf());

    // From another layer, closeOther clears that layer and the dialog layer.
    GameObject* full = Open("FullView", ViewLayer::view, {}, true).value().get();
    EXPECT_TRUE(full->activeSelf());
    EXPECT_FALSE(set->activeSelf());
}

// The last argument limits reuse to views that are not showing. The second opening therefore makes
// a copy; once both are closed, the third takes the first of them back and the count stays at two.
TEST_F(ViewTest, OnlyOneTakesOnlyAnInactiveViewOfTheName) {
    GameObject* a = Open("SetDialog", ViewLayer::tips, {}, false, true).value().get();
    GameObject* b = Open("SetDialog", ViewLayer::tips, {}, false, true).value().get();
    EXPECT_NE(a, b);  // a is still showing
    manager->CloseView("SetDialog");
    GameObject* c = Open("SetDialog", ViewLayer::tips, {}, false, true).value().get();
    EXPECT_EQ(c, a);
    EXPECT_EQ(ChildrenNamed(manager->tips.get(), "SetDialog").size(), 2u);
}

// Neither call finds an object to reuse, since no copy exists until a template has loaded. A
// caller that wants one shared view has to wait for the first opening to finish before asking
// again.
TEST_F(ViewTest, TwoOpeningsInFlightOfANewNameEachMakeTheirOwnCopy) {
    auto first = manager->OpenView("SetDialog", ViewLayer::dialog);
    auto second = manager->OpenView("SetDialog", ViewLayer::dialog);
    Frames(5);
    ASSERT_TRUE(first.IsSucceeded());
    ASSERT_TRUE(second.IsSucceeded());
    EXPECT_NE(first.value().get(), second.value().get());
}

TEST_F(ViewTest, CallbackRunsBeforeOnShowAndHearsTheObject) {
    std::vector<std::string> order;
    GameObject* heard = nullptr;
    auto task = manager->OpenView("SetDialog", ViewLayer::dialog, false, [&](GameObject* v) {
        heard = v;
        // Notes the counter at the moment of the callback: 0 here and 1 afterwards puts the
        // callback before the view's own show step, so it can still prepare the view.
        order.push_back("callback shown=" + std::to_string(v->GetComponent<ProbeView>()->shown));
    });
    Frames(5);
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(heard, task.value().get());
    EXPECT_EQ(order, std::vector<std::string>{"callback shown=0"});
    EXPECT_EQ(heard->GetComponent<ProbeView>()->shown, 1);
}

TEST_F(ViewTest, AMissingTemplateFailsTheOpeningWithItsLogLineAndNothingElse) {
    engine::LogCapture log;
    bool called = false;
    auto task =
        manager->OpenView("NoSuchDialog", ViewLayer::dialog, false, [&](GameObject*) { called = true; });
    Frames(5);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.IsFailed());
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "加载预制体失败: NoSuchDialog, 状态: Failed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "加载资源失败: Assets/uiPrefab/NoSuchDialog.json, Status: Failed"));
    // The layer has no children, so a failed opening leaves no partly made view behind.
    EXPECT_EQ(manager->dialog->transform().childCount(), 0);
}

// An entry of 0 stands for disabling the button and 1 for enabling it. SetDialog adds 0 when shown
// and 1 when hidden, while GameClubDialog adds nothing either way, so the list is still just 0
// after it has come and gone.
TEST_F(ViewTest, GameClubBtnIsDisabledOnShowAndEnabledOnHideExceptForTheGameClubDialog) {
    GameObject* set = OpenObject("SetDialog", ViewLayer::dialog);
    EXPECT_EQ(clubEvents, std::vector<int>{0});
    GameObject* club = OpenObject("GameClubDialog", ViewLayer::dialog);
    club->GetComponent<ProbeView>()->hide();
    EXPECT_EQ(clubEvents, std::vector<int>{0});
    set->GetComponent<ProbeView>()->hide();
    EXPECT_EQ(clubEvents, (std::vector<int>{0, 1}));
}

TEST_F(ViewTest, PopInScalesThePanelFromZeroOverOnePointOneToOne) {
    GameObject* dialog = OpenObject("SetDialog", ViewLayer::dialog);
    GameObject* bg = dialog->transform().Find("bg")->gameObject();
    // The animation takes 0.4 seconds, or 24 frames; 30 frames let it finish before it is started
    // again below.
    Frames(30);
    EXPECT_NEAR(bg->transform().localScale().x, 1.f, 1e-4f);

    manager->CloseView("SetDialog");
    manager->OpenView("SetDialog", ViewLayer::dialog);  // reused: shown within the call
    // The scale is already zero before any frame runs, so the panel is not drawn at full size
    // first.
    EXPECT_FLOAT_EQ(bg->transform().localScale().x, 0.f);
    Frames(18);  // 0.3 s
    EXPECT_NEAR(bg->transform().localScale().x, 1.1f, 1e-2f);
    Frames(6);  // 0.1 s more
    EXPECT_NEAR(bg->transform().localScale().x, 1.f, 1e-4f);

    // A view that opts out keeps its scale.
    dialog->GetComponent<ProbeView>()->isShowAni = false;
    // An animation would begin by setting the scale to 0, so a value still at 0.5 shows that none
    // was started.
    bg->transform().setLocalScale(engine::Vec3(0.5f));
    manager->OpenView("SetDialog", ViewLayer::dialog);
    EXPECT_FLOAT_EQ(bg->transform().localScale().x, 0.5f);
}

TEST_F(ViewTest, GetParameterAnswersNoneForNothingOrAnotherType) {
    GameObject* dialog = OpenObject("SetDialog", ViewLayer::dialog);
    auto* view = dialog->GetComponent<ProbeView>();
    EXPECT_FALSE(view->GetParameter<int>().has_value());
    // Capturing starts after the first query, so the one error counted below belongs to reading
    // text as an int.
    engine::LogCapture log;
    manager->CloseView("SetDialog");
    // The object is reused, so the component pointer taken earlier stays valid and sees the new
    // parameter.
    OpenObject("SetDialog", ViewLayer::dialog, std::any(std::string("text")));
    EXPECT_EQ(view->GetParameter<std::string>(), "text");
    EXPECT_FALSE(view->GetParameter<int>().has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(ViewTest, AViewOnTheFullViewLayerShowsTheLoadingWindowUntilItIsOpen) {
    // The loading window has to exist before it can be shown, so its set-up is completed first and
    // the test stops if that fails.
    ASSERT_TRUE([&] {
        auto t = manager->InitLoading();
        Frames(5);
        return t.IsSucceeded();
    }());
    auto task = manager->OpenView("FullView", ViewLayer::view);
    EXPECT_TRUE(manager->loadWindow->activeSelf());  // shown while the template loads
    Frames(5);
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_FALSE(manager->loadWindow->activeSelf());

    // Any opening hides it, a toast included.
    manager->ShowLoading();
    manager->ShowMsg("提示");
    EXPECT_TRUE(manager->loadWindow->activeSelf());  // a toast does not show it, and hides it once open
    Frames(5);
    EXPECT_FALSE(manager->loadWindow->activeSelf());
}

TEST_F(ViewTest, TheLoadingWindowIsNeverFoundByName) {
    // The loading window keeps its copy name, so closing by name never finds it.
    auto t = manager->InitLoading();
    Frames(5);
    ASSERT_TRUE(t.IsSucceeded());
    // Opened views carry the bare template name, as the first test shows. This one keeps the
    // "(Clone)" ending, so the name lookup in CloseView does not match it and the window stays
    // active.
    EXPECT_EQ(manager->loadWindow->name(), "LoadWindow(Clone)");
    manager->ShowLoading();
    manager->CloseView(game::ViewName::LoadWindow);
    EXPECT_TRUE(manager->loadWindow->activeSelf());
}

}  // namespace
