/*
 * Checks the privacy and user-info manager in a build where the platform calls have nothing to
 * answer them: the callbacks stay silent, the game club task completes with null, and
 * updateUserInfo writes to the login record and sends an event when a value differs. The login
 * record is reached through the static loginRecord function, which a test sets and the fixture
 * clears.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/tasks/Routines.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/platform/WxPrivacyMng.h"
#include "sdk/facade/SdkRecords.h"

using game::EventMng;
using game::EventStruct;
using game::WxPrivacyMng;

namespace {

class WxPrivacyMngTest : public WorldTest {
protected:
    void TearDown() override {
        // The function set by a test returns a pointer to a local record, so it must not stay in
        // the static after that test has ended.
        WxPrivacyMng::loginRecord = nullptr;
        WorldTest::TearDown();
    }
};

}  // namespace

TEST_F(WxPrivacyMngTest, PlatformCallsNeverCallBack) {
    auto& w = WxPrivacyMng::Instance();
    EXPECT_EQ(&w, &WxPrivacyMng::Instance());
    engine::LogCapture log;
    int calls = 0;
    w.CheckGameClubAuthorize([&](bool) { ++calls; });
    w.RequirePrivacyAuthorize([&](bool) { ++calls; }, true);
    w.RequirePrivacyAuthorize([&](bool) { ++calls; });
    w.GetGameClubSetting([&](bool) { ++calls; });
    w.GetUserInfoSetting([&](const std::any&) { ++calls; });
    w.GetFriendScopeSetting([&](int32_t) { ++calls; });
    w.OpenSetting();
    // Ten frames are run so that a callback deferred to a later frame would be noticed as well as
    // an immediate one.
    Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains("CheckGameClubAuthorize================"));
}

TEST_F(WxPrivacyMngTest, GameClubDataCompletesWithNone) {
    auto task = WxPrivacyMng::Instance().GetGameClubDataAsync();
    Frame();
    ASSERT_TRUE(task.IsSucceeded());
    // The task succeeds with a null value, so an awaiting caller has to check the value even when
    // there was no failure.
    EXPECT_EQ(task.value(), nullptr);
}

TEST_F(WxPrivacyMngTest, UpdateUserInfoStoresAndAnnouncesOnlyAChange) {
    int sent = 0;
    EventMng::addEventListener(game::EventCode::UpdateUserInfo,
                               game::EventListenerDelegate(this, "t", [&](const EventStruct&) { ++sent; }));
    WxPrivacyMng::Instance().updateUserInfo("n", "a");  // no login record: nothing
    EXPECT_EQ(sent, 0);

    tavik::LoginData record;
    record.nickname = "old";
    record.avatar = "a.png";
    WxPrivacyMng::loginRecord = [&] { return &record; };
    // Both values equal the stored ones, so no event is sent. The next two calls change the name
    // alone and then the avatar alone, and either change is enough for one event.
    WxPrivacyMng::Instance().updateUserInfo("old", "a.png");
    EXPECT_EQ(sent, 0);
    WxPrivacyMng::Instance().updateUserInfo("new", "a.png");
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(record.nickname, "new");
    WxPrivacyMng::Instance().updateUserInfo("new", "b.png");
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(record.avatar, "b.png");
}
