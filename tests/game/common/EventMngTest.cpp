/*
 * Checks how EventMng keeps handlers per event name and calls them in subscription order when that
 * name is sent. Handlers write into a shared journal, so a test can compare the exact sequence of
 * calls. A handler is found again by identity: receiver plus method, or receiver plus a key text
 * for lambdas. Several tests change subscriptions or send again from inside a handler, which fixes
 * the rule that a running send works on the list it started with. The end checks the event names
 * themselves.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/event/EventTypes.h"

using game::EventCode;
using game::EventListenerDelegate;
using game::EventMng;
using game::EventStruct;

namespace {

// A listener that writes "<name>:<event>" for each call into a shared journal.
struct Recorder {
    std::string name;
    // Points to the fixture's vector and is not owned. Handlers are matched by the Recorder's
    // address, so a copy of a Recorder counts as another receiver.
    std::vector<std::string>* journal;
    void OnEvent(const EventStruct& evt) { journal->push_back(name + ":" + evt.eventType); }
    // Same signature, different tag: this tells two methods of one receiver apart in the journal.
    void OnOther(const EventStruct& evt) { journal->push_back(name + "/other:" + evt.eventType); }
};

class EventMngTest : public WorldTest {
protected:
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(EventMngTest, RemovedHandlerKeepsTheNameKnownButIsNotCalled) {
    Recorder a{"a", &journal};
    EXPECT_FALSE(EventMng::Instance().hasListener("Ev"));
    EventMng::addEventListener("Ev", {&a, &Recorder::OnEvent});
    // Removal builds a fresh handler value; it must match the subscribed one.
    EventMng::removeEventListener("Ev", {&a, &Recorder::OnEvent});
    // hasListener answers whether the name is known, not whether a handler is left, so it stays
    // true.
    EXPECT_TRUE(EventMng::Instance().hasListener("Ev"));
    EventMng::dispatchEvent("Ev");
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventMngTest, TwiceSubscribedRunsTwiceAndOneRemovalLeavesOne) {
    Recorder a{"a", &journal};
    EventMng::addEventListener("Ev", {&a, &Recorder::OnEvent});
    // Equal handlers are not merged; each subscription stands for one call.
    EventMng::addEventListener("Ev", {&a, &Recorder::OnEvent});
    EventMng::dispatchEvent("Ev");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Ev", "a:Ev"}));
    journal.clear();
    EventMng::removeEventListener("Ev", {&a, &Recorder::OnEvent});
    EventMng::dispatchEvent("Ev");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Ev"}));
}

TEST_F(EventMngTest, RemovalTakesTheLastOccurrence) {
    Recorder a{"a", &journal}, b{"b", &journal};
    EventMng::addEventListener("Ev", {&a, &Recorder::OnEvent});
    EventMng::addEventListener("Ev", {&b, &Recorder::OnEvent});
    EventMng::addEventListener("Ev", {&a, &Recorder::OnEvent});
    // Before this the list is a, b, a. Taking the last a leaves a, b; taking the first would leave
    // b, a.
    EventMng::removeEventListener("Ev", {&a, &Recorder::OnEvent});
    EventMng::dispatchEvent("Ev");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Ev", "b:Ev"}));
}

TEST_F(EventMngTest, HandlersAreEqualOnlyForTheSameReceiverAndMethod) {
    Recorder a{"a", &journal}, b{"b", &journal};
    EventMng::addEventListener("Ev", {&a, &Recorder::OnEvent});
    EventMng::addEventListener("Ev", {&a, &Recorder::OnOther});
    EventMng::addEventListener("Ev", {&b, &Recorder::OnEvent});
    // b and OnOther are each subscribed, but not together, and both have to match.
    EventMng::removeEventListener("Ev", {&b, &Recorder::OnOther});  // never subscribed: nothing
    EventMng::removeEventListener("Nope", {&a, &Recorder::OnEvent});
    EventMng::dispatchEvent("Ev");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Ev", "a/other:Ev", "b:Ev"}));
    // Removing from an unknown name must not make it known.
    EXPECT_FALSE(EventMng::Instance().hasListener("Nope"));
}

TEST_F(EventMngTest, LambdaHandlersAreNamedByReceiverAndKey) {
    // Only the address of owner matters; it serves as the receiver.
    int owner = 0;
    int calls = 0;
    auto make = [&](const std::string& key) {
        // Each call makes a new lambda, and lambdas cannot be compared, so the key decides which
        // handler is removed.
        return EventListenerDelegate(&owner, key, [&calls](const EventStruct&) { ++calls; });
    };
    EventMng::addEventListener("Ev", make("one"));
    EventMng::addEventListener("Ev", make("two"));
    EventMng::removeEventListener("Ev", make("one"));
    EventMng::dispatchEvent("Ev");
    EXPECT_EQ(calls, 1);
}

// A handler that takes itself (or another) off while the send runs: the send in progress still calls
// every handler it started with, later sends see the change.
TEST_F(EventMngTest, RemovalDuringASendCountsFromTheNextSend) {
    Recorder b{"b", &journal}, c{"c", &journal};
    struct SelfRemover {
        std::vector<std::string>* journal;
        Recorder* victim;
        void OnEvent(const EventStruct& evt) {
            journal->push_back("self:" + evt.eventType);
            EventMng::removeEventListener("Ev", {this, &SelfRemover::OnEvent});
            // c stands after self in the list, so it is removed before its turn and must still be
            // called in this send.
            EventMng::removeEventListener("Ev", {victim, &Recorder::OnEvent});
        }
    } self{&journal, &c};
    EventMng::addEventListener("Ev", {&self, &SelfRemover::OnEvent});
    EventMng::addEventListener("Ev", {&b, &Recorder::OnEvent});
    EventMng::addEventListener("Ev", {&c, &Recorder::OnEvent});
    EventMng::dispatchEvent("Ev");
    EXPECT_EQ(journal, (std::vector<std::string>{"self:Ev", "b:Ev", "c:Ev"}));
    journal.clear();
    // Both removals count by now, which leaves b alone.
    EventMng::dispatchEvent("Ev");
    EXPECT_EQ(journal, (std::vector<std::string>{"b:Ev"}));
}

TEST_F(EventMngTest, HandlerAddedDuringASendIsFirstCalledByTheNextSend) {
    Recorder late{"late", &journal};
    int owner = 0;
    // Each run of this handler adds late once more. After the first send late is subscribed once,
    // so the second send calls it once; the subscription made during that second send would count
    // from the third.
    EventMng::addEventListener("Ev", EventListenerDelegate(&owner, "adder", [&](const EventStruct&) {
                                   journal.push_back("adder");
                                   EventMng::addEventListener("Ev", {&late, &Recorder::OnEvent});
                                   // Adds an unknown name while a send is running, so the set of
                                   // names grows under it. Nothing is sent to Fresh, so it must
                                   // not appear in the journal.
                                   EventMng::addEventListener("Fresh", {&late, &Recorder::OnEvent});
                               }));
    EventMng::dispatchEvent("Ev");
    EXPECT_EQ(journal, (std::vector<std::string>{"adder"}));
    journal.clear();
    EventMng::dispatchEvent("Ev");
    EXPECT_EQ(journal, (std::vector<std::string>{"adder", "late:Ev"}));
}

TEST_F(EventMngTest, NestedSendRunsToCompletionBeforeTheOuterGoesOn) {
    Recorder x{"x", &journal}, y{"y", &journal}, last{"last", &journal};
    int owner = 0;
    EventMng::addEventListener("Outer", EventListenerDelegate(&owner, "first", [&](const EventStruct&) {
                                   journal.push_back("first:Outer");
                                   // The inner send is a direct call, so x and y finish before it
                                   // returns and last runs after them. A queued send would put
                                   // last:Outer ahead of both.
                                   EventMng::dispatchEvent("Inner");
                               }));
    EventMng::addEventListener("Outer", {&last, &Recorder::OnEvent});
    EventMng::addEventListener("Inner", {&x, &Recorder::OnEvent});
    EventMng::addEventListener("Inner", {&y, &Recorder::OnEvent});
    EventMng::dispatchEvent("Outer");
    EXPECT_EQ(journal, (std::vector<std::string>{"first:Outer", "x:Inner", "y:Inner", "last:Outer"}));
}

TEST_F(EventMngTest, EveryHandlerOfASendGetsTheSameEventStruct) {
    // Only the addresses are kept and compared after the send; the event is not read through them,
    // since it may be gone by then.
    std::vector<const EventStruct*> seen;
    int owner = 0;
    for (const char* key : {"h1", "h2"})
        EventMng::addEventListener(EventCode::PlayDifficultyUp,
                                   EventListenerDelegate(&owner, key, [&](const EventStruct& e) { seen.push_back(&e); }));
    EventMng::dispatchEvent(EventCode::PlayDifficultyUp, 7);
    // Stops before the indexing below if a handler was not called.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);

    int payload = 0;
    // Both start as true, so a false can only come from the handler.
    bool hadParams = true, hadTarget = true;
    std::string type;
    EventMng::addEventListener(EventCode::PauseGame, EventListenerDelegate(&owner, "p", [&](const EventStruct& e) {
                                   type = e.eventType;
                                   hadParams = e.eventParams.has_value();
                                   hadTarget = e.HasTarget();
                                   payload = e.TargetOr<int>(-1);
                               }));
    // The single argument arrives as the target, not in eventParams.
    EventMng::dispatchEvent(EventCode::PauseGame, 42);
    EXPECT_EQ(type, "PauseGame");
    EXPECT_FALSE(hadParams);
    EXPECT_TRUE(hadTarget);
    EXPECT_EQ(payload, 42);
    EventMng::dispatchEvent(EventCode::PauseGame);
    EXPECT_FALSE(hadTarget);
    // Without an argument there is no target, and TargetOr gives back the -1 passed to it.
    EXPECT_EQ(payload, -1);
}

TEST_F(EventMngTest, NamesNobodyHearsDoNothing) {
    EventMng::dispatchEvent(EventCode::DayTaskReceiveEvt, 1);
    EventMng::dispatchEvent(game::EventTypes::TEST_EVENT);
    // Sending does not make a name known; subscribing does. The test_event checked next is the
    // text behind EventTypes::TEST_EVENT.
    EXPECT_FALSE(EventMng::Instance().hasListener(EventCode::DayTaskReceiveEvt));
    EXPECT_FALSE(EventMng::Instance().hasListener("test_event"));
    // Subscriptions live in the instance, so each call has to return the same object.
    EXPECT_EQ(&EventMng::Instance(), &EventMng::Instance());
}

TEST_F(EventMngTest, EngineResetForgetsSubscriptions) {
    Recorder a{"a", &journal};
    EventMng::addEventListener("Ev", {&a, &Recorder::OnEvent});
    // A reset forgets the name as well, whereas removing the last handler keeps it known.
    engine::Engine::Reset();
    EXPECT_FALSE(EventMng::Instance().hasListener("Ev"));
    EventMng::dispatchEvent("Ev");
    EXPECT_TRUE(journal.empty());
}

TEST(EventCodeTest, ThirtyNineDistinctNamesEachEqualToItsOwnName) {
// #n turns the identifier into text, so each use checks that the constant spells its own name. A
// new code needs a line here, a place in All and a higher count below.
#define VANDRA_EXPECT_SELF_NAMED(n) EXPECT_STREQ(EventCode::n, #n)
    VANDRA_EXPECT_SELF_NAMED(UpdateCoinUI);
    VANDRA_EXPECT_SELF_NAMED(SelectUseProp);
    VANDRA_EXPECT_SELF_NAMED(UseProp);
    VANDRA_EXPECT_SELF_NAMED(OpsMovableTip);
    VANDRA_EXPECT_SELF_NAMED(MovableTip);
    VANDRA_EXPECT_SELF_NAMED(DeadTip);
    VANDRA_EXPECT_SELF_NAMED(PlayCombo);
    VANDRA_EXPECT_SELF_NAMED(PauseGame);
    VANDRA_EXPECT_SELF_NAMED(PlayDifficultyUp);
    VANDRA_EXPECT_SELF_NAMED(MovableRevive);
    VANDRA_EXPECT_SELF_NAMED(MovableToFail);
    VANDRA_EXPECT_SELF_NAMED(MovableTimeSwitch);
    VANDRA_EXPECT_SELF_NAMED(LastMoveEvent);
    VANDRA_EXPECT_SELF_NAMED(CheckGuide);
    VANDRA_EXPECT_SELF_NAMED(ShowMechanismTip);
    VANDRA_EXPECT_SELF_NAMED(onLineReceive);
    VANDRA_EXPECT_SELF_NAMED(onLineTimeFresh);
    VANDRA_EXPECT_SELF_NAMED(ChangeLevelBg);
    VANDRA_EXPECT_SELF_NAMED(UpdateRedDot);
    VANDRA_EXPECT_SELF_NAMED(UpdateGiftPackRedDot);
    VANDRA_EXPECT_SELF_NAMED(MainGiftPackRedDot);
    VANDRA_EXPECT_SELF_NAMED(UpdateGold);
    VANDRA_EXPECT_SELF_NAMED(keepClothes);
    VANDRA_EXPECT_SELF_NAMED(CloseSlotAwardDlg);
    VANDRA_EXPECT_SELF_NAMED(ShadowStutterEvt);
    VANDRA_EXPECT_SELF_NAMED(ShadowSwitchFresh);
    VANDRA_EXPECT_SELF_NAMED(SetGameClubBtn);
    VANDRA_EXPECT_SELF_NAMED(EnableGameClubBtn);
    VANDRA_EXPECT_SELF_NAMED(DayTaskReceiveEvt);
    VANDRA_EXPECT_SELF_NAMED(DayTaskProgressEvt);
    VANDRA_EXPECT_SELF_NAMED(ReceiveColletSuitEvt);
    VANDRA_EXPECT_SELF_NAMED(UpdateClothCollectRedDot);
    VANDRA_EXPECT_SELF_NAMED(UpdateUserInfo);
    VANDRA_EXPECT_SELF_NAMED(GameWxOnShow);
    VANDRA_EXPECT_SELF_NAMED(ChallengeNextLv);
    VANDRA_EXPECT_SELF_NAMED(SignClose);
    VANDRA_EXPECT_SELF_NAMED(ChallengeCoin);
    VANDRA_EXPECT_SELF_NAMED(ChallengeShopBuy);
    VANDRA_EXPECT_SELF_NAMED(UpdateChallengeNum);
#undef VANDRA_EXPECT_SELF_NAMED
    // The set holds strings, so it compares text rather than pointers, and a repeated text counts
    // once.
    std::set<std::string> distinct(EventCode::All.begin(), EventCode::All.end());
    EXPECT_EQ(distinct.size(), 39u);
    // This name lives outside EventCode and does not follow the self-naming rule.
    EXPECT_STREQ(game::EventTypes::TEST_EVENT, "test_event");
}
