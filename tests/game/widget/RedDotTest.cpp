/*
 * Checks when a red dot shows for each kind of notice. A dot decides its state when it wakes and
 * again when an UpdateRedDot event names its kind, reading DataManager and UserModel each time.
 * The tests therefore change the stored data, send the event and look at whether the dot's object
 * is active. Some store calls send the event themselves, while a plain SetData needs a Send after
 * it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/shared/widget/RedDotComponent.h"

using game::DataManager;
using game::LocalKey;
using game::RedDotComponent;
using game::RedDotType;

class RedDotTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The tables are loaded before the user record is set up, and they hold just two clothes
        // pieces and one task, enough for the kinds tested here.
        LoadTables({{"clothes", R"({"clothes": {"103": {"clothesId": 103, "part": 1}, "203": {"clothesId": 203, "part": 2}}})"},
                    {"task", R"({"task": {"1": {"id": 1, "groupId": 1, "taskType": 1, "taskParam": 3, "emao": 10, "taskAward": 1}}})"}});
        game::UserModel::Ins().InitData({});
    }
    // The dot wakes in EndDeferAwake and reads its kind and flags there, so it already has its
    // first state when it is returned. The Begin and End calls must stay paired around the field
    // writes.
    RedDotComponent* Dot(RedDotType type, bool animal = false, bool trailing = false) {
        auto* obj = engine::GameObject::Create("dot");
        // Fields as a template sets them, before the component wakes.
        engine::World::Get().BeginDeferAwake();
        auto* dot = obj->AddComponent<RedDotComponent>();
        dot->redTp = type;
        dot->isAnimal = animal;
        dot->isTrailing = trailing;
        engine::World::Get().EndDeferAwake();
        return dot;
    }
    // The dot hides by switching off its own object. It must go on listening while inactive, since
    // the tests bring hidden dots back with an event.
    static bool Shown(RedDotComponent* d) { return d->gameObject()->activeSelf(); }
    static void Send(RedDotType type) { game::EventMng::dispatchEvent(game::EventCode::UpdateRedDot, type); }
};

TEST_F(RedDotTest, KindsThatNeverShow) {
    EXPECT_FALSE(Shown(Dot(RedDotType::none)));
    EXPECT_FALSE(Shown(Dot(RedDotType::rank)));
    // A number cast to the enum, to show that this value leaves the dot hidden too.
    EXPECT_FALSE(Shown(Dot(static_cast<RedDotType>(9))));
}

// With NewDayTask unset the dot shows from the start. Storing 1 hides it only after the event has
// been sent.
TEST_F(RedDotTest, DayTaskShowsUntilTheDialogWasOpenedOnce) {
    auto* dot = Dot(RedDotType::dayTask);
    EXPECT_TRUE(Shown(dot));
    DataManager::Instance().SetData(LocalKey::NewDayTask, 1);
    Send(RedDotType::dayTask);
    EXPECT_FALSE(Shown(dot));
}

TEST_F(RedDotTest, SignShowsWhileTodaysBoxIsOpen) {
    // A fresh record is on day 1 with nothing taken.
    EXPECT_TRUE(Shown(Dot(RedDotType::sign)));
}

TEST_F(RedDotTest, SkinDotFollowsItsListsAndFlags) {
    auto& store = DataManager::Instance();
    // The flags choose which list a skin dot reads: isAnimal the new animals, isTrailing the new
    // trailings. With neither flag it stays hidden whatever the lists hold, although the one skin
    // event reaches the three dots alike.
    auto* animal = Dot(RedDotType::skin, true, false);
    auto* trailing = Dot(RedDotType::skin, false, true);
    auto* neither = Dot(RedDotType::skin, false, false);
    EXPECT_FALSE(Shown(animal));
    store.UpdateNewAnimal(2003, 0);  // sends the skin kind
    EXPECT_TRUE(Shown(animal));
    EXPECT_FALSE(Shown(trailing));
    store.UpdateNewTrailing(3002, 0);
    EXPECT_TRUE(Shown(trailing));
    EXPECT_FALSE(Shown(neither));
    // Passing 0 as the id leaves no new animal to show, so the dot goes out.
    store.UpdateNewAnimal(0, 0);
    EXPECT_FALSE(Shown(animal));
}

TEST_F(RedDotTest, ClothesDotNeedsANewPieceThatIsOwnedOrANewSuit) {
    auto& store = DataManager::Instance();
    auto* dot = Dot(RedDotType::clothes);
    EXPECT_FALSE(Shown(dot));
    store.SetData(LocalKey::NewClothes, std::vector<int>{203});
    Send(RedDotType::clothes);
    EXPECT_FALSE(Shown(dot));  // marked new but not owned
    // No SetData is needed for 103: gaining the piece also marks it as new, so both conditions are
    // met by one call.
    game::UserModel::Ins().AddTypeAward(4, 103, 1);  // owned and marked new
    Send(RedDotType::clothes);
    EXPECT_TRUE(Shown(dot));

    // Piece 103 is still owned, but with an empty list nothing counts as new and the dot hides.
    store.SetData(LocalKey::NewClothes, std::vector<int>{});
    Send(RedDotType::clothes);
    EXPECT_FALSE(Shown(dot));
    // A new suit is enough by itself, with the list of pieces still empty. This call sends the
    // event, so no Send follows.
    store.UpdateNewClothesSuitState(1, 1);
    EXPECT_TRUE(Shown(dot));
}

TEST_F(RedDotTest, IgnoresOtherKindsAndStopsListeningWhenDestroyed) {
    auto* dot = Dot(RedDotType::dayTask);
    // The data already says hidden, but no dayTask event has gone out. A dot that wrongly reacted
    // to one of the next three events would read it and disappear, so still being shown proves
    // that they were ignored.
    DataManager::Instance().SetData(LocalKey::NewDayTask, 1);
    Send(RedDotType::sign);
    Send(RedDotType::clothes);
    game::EventMng::dispatchEvent(game::EventCode::UpdateRedDot);  // no payload
    EXPECT_TRUE(Shown(dot));
    Send(RedDotType::dayTask);
    EXPECT_FALSE(Shown(dot));

    // A destroyed dot hears nothing more (the sanitizer run would see a send into it).
    engine::Destroy(dot->gameObject());
    // The frame lets the requested destruction happen before the next event is sent.
    Frame();
    Send(RedDotType::dayTask);
}
