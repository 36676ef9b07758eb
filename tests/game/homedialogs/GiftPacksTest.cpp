/*
 * Covers the gift drawer of the home screen and the dialogs behind its entries. The invite rules
 * are tested as plain functions on milestones, replies and counts. DrawerTest cuts the drawer out
 * of the shipped home scene and clicks its entries at different player levels. InviteTest opens
 * the dialogs directly; the platform SDK is not started there, so the friend list request fails
 * and a reply is handed to the dialog by the test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "HomeDialogFixture.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Canvas.h"
#include "game/home/gift/GiftPacksRedDot.h"
#include "game/home/gift/GiftPacksUI.h"
#include "game/home/gift/InviteAwardItem.h"
#include "game/home/gift/InviteFriendDialog.h"
#include "game/home/gift/InviteFriendVo.h"

namespace homedialogs {
namespace {

using game::InviteFriendVo;

TEST(InviteRules, TheDotShowsWhileAnyReachedMilestoneIsUnclaimed) {
    // Each milestone is a number of friends and an award id. The record lists claimed milestones
    // by their number of friends, not by their position.
    const std::vector<std::vector<int>> milestones = {{1, 1001}, {3, 1002}, {5, 13}};
    struct Case {
        int count;
        std::vector<int> record;
        bool dot;
    };
    // With 4 friends the milestones 1 and 3 are reached. A record of {1} leaves 3 open and lights
    // the dot, {1, 3} does not, as 5 is still ahead. Exactly 5 friends reach it, so the limit is
    // inclusive.
    const Case cases[] = {{4, {1}, true}, {4, {}, true},         {4, {1, 3}, false},
                          {0, {}, false}, {9, {1, 3, 5}, false}, {5, {1, 3}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(InviteFriendVo::HasClaimable(milestones, c.record, c.count), c.dot)
            << c.count << " " << c.record.size();
}

TEST(InviteRules, RepliesCountTheirEntriesAndTheBarFollowsTheCount) {
    std::string error;
    // An empty array is a good reply with a count of 0. An object, plain text and a run of 200
    // unclosed brackets are refused, and the last one must come back as a refusal however deep it
    // nests.
    EXPECT_EQ(InviteFriendVo::CountOf("[]", error), 0);
    EXPECT_EQ(InviteFriendVo::CountOf(R"([{"id":"a"},{"id":"b"},{"id":"c"}])", error), 3);
    EXPECT_FALSE(InviteFriendVo::CountOf(R"({"id":"a"})", error));
    EXPECT_FALSE(InviteFriendVo::CountOf("not json", error));
    EXPECT_FALSE(InviteFriendVo::CountOf(std::string(200, '['), error));
    // The fill is not proportional: 1 friend gives 0.07 and 3 give 0.65. Counts below zero stay at
    // 0, and from 8 on the bar is full.
    const std::pair<int, float> bars[] = {{-1, 0.f}, {0, 0.f}, {1, 0.07f}, {3, 0.65f}, {8, 1.f}, {12, 1.f}};
    for (auto [count, fill] : bars) EXPECT_FLOAT_EQ(game::InviteFriendDialog::BarFill(count), fill) << count;
}

// The drawer as the home scene holds it, under its canvas's top node.
class DrawerTest : public HomeDialogTest {
  protected:
    // The drawer's part of the scene file is wrapped in a small tree with the same node names, so
    // the paths used here match the home scene without loading the rest of it. Path and Dot depend
    // on root, which is set here, so this has to run first.
    game::GiftPacksUI* MakeDrawer() {
        std::ifstream in(engine::AssetManager::DefaultRoot() / "Assets/Scene/Home.json");
        const Json scene = Json::parse(in);
        Json drawer;
        for (const auto& c : scene["children"][0]["children"])
            if (c["name"] == "top")
                for (const auto& d : c["children"])
                    if (d["name"] == "GiftPacksUI") drawer = d;
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_FALSE(drawer.is_null());
        const Json wrapped = {{"name", "Home"},
                              {"children",
                               {{{"name", "HomeCanvas"},
                                 {"components", {{{"type", "Canvas"}}}},
                                 {"children", {{{"name", "top"}, {"children", {drawer}}}}}}}}};
        std::string error;
        auto t = engine::Template::FromJson(wrapped, "drawer", error);
        EXPECT_TRUE(t) << error;
        root = engine::Instantiate(*t, nullptr, true);
        Frames(2);
        return Find(root, "HomeCanvas/top/GiftPacksUI")->GetComponent<game::GiftPacksUI>();
    }
    std::string Path(const std::string& p) const { return "HomeCanvas/top/GiftPacksUI/" + p; }
    bool Dot(const std::string& entry) {
        return ShownAt(root, Path("entries/tfContainer/" + entry + "/redDot"));
    }
    // The drawer's wrapper tree, null until MakeDrawer runs. After it is destroyed, the paths work
    // again only once a new drawer is made.
    engine::GameObject* root = nullptr;
};

TEST_F(DrawerTest, AFreshPlayerSeesTheCollectHintUntilTheCollectEntryIsOpened) {
    Player({{"level", 8}});
    // The counter is registered before the drawer is made, since the reports arrive while
    // MakeDrawer runs its frames.
    int& mains = Listen(game::EventCode::MainGiftPackRedDot);
    auto* drawer = MakeDrawer();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(mains, 3);  // collect, invite and game club reported
    EXPECT_TRUE(Dot("btnCollect"));
    EXPECT_FALSE(Dot("btnInvite"));  // the list request failed at once
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                              "邀请好友列表获取失败:errCode=-1, errMsg=sdk not initialized"));
    EXPECT_FALSE(Dot("btnGameClub"));
    EXPECT_TRUE(ShownAt(root, Path("redDot")));

    Click(root, Path("arrowBtn"));
    // Opening is animated, so the width and the turned arrow are read after these frames.
    Frames(30);
    EXPECT_TRUE(drawer->isShow);
    EXPECT_FLOAT_EQ(drawer->tfBtnBg->sizeDelta().x, 535.f);
    EXPECT_FLOAT_EQ(drawer->btnArrow->transform().localEulerAngles().z, 180.f);
    Click(root, Path("entries/tfContainer/btnCollect"));
    // Opening the collect entry stores 0, which puts out its own dot at once. No other entry has
    // one lit, so the drawer's main dot goes out with it.
    EXPECT_EQ(um().giftPacksFirst(), 0);
    EXPECT_EQ(Stored("giftPacksFirst"), 0);
    EXPECT_FALSE(Dot("btnCollect"));
    EXPECT_FALSE(ShownAt(root, Path("redDot")));
    Frames(3);
    EXPECT_NE(Find(manager->dialog.get(), "CollectGiftDialog"), nullptr);
}

TEST_F(DrawerTest, EntriesOpenFromTheirLevelAndSayTheLevelBelowIt) {
    // Shipped opening levels: collect 7, desktop 6, invite 10, game club 8.
    struct Case {
        const char* entry;
        int level;
        const char* dialog;  // none: the toast
        const char* toast;
    };
    // Invite and desktop are tried one level below their opening level and exactly at it, which
    // shows that the level itself already opens the entry.
    const Case cases[] = {{"btnInvite", 9, nullptr, "10级开放"},
                          {"btnInvite", 10, "InviteFriendDialog", nullptr},
                          {"btnDesktop", 5, nullptr, "6级开放"},
                          {"btnDesktop", 6, "AddDesktopDialog", nullptr},
                          {"btnGameClub", 8, "GameClubDialog", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.level));
        Player({{"level", c.level}, {"giftPacksFirst", 0}});
        MakeDrawer();
        Click(root, Path("arrowBtn"));
        Frames(30);
        Click(root, Path(std::string("entries/tfContainer/") + c.entry));
        Frames(3);
        if (c.dialog) {
            engine::GameObject* d = Find(manager->dialog.get(), c.dialog);
            ASSERT_NE(d, nullptr);
            // The dialog is removed by hand, because a later case that expects a toast also
            // expects the dialog layer to be empty.
            engine::Destroy(d);
        } else {
            EXPECT_TRUE(Toasted(c.toast));
            EXPECT_EQ(manager->dialog->transform().childCount(), 0);
        }
        engine::Destroy(root);
        Frames(2);
    }
    // A game club award already taken: the entry does nothing.
    Player({{"level", 9}, {"gameClubAward", 1}});
    // Level 9 is past the opening level of 8, so what keeps the dialog shut is the award already
    // taken.
    MakeDrawer();
    Click(root, Path("arrowBtn"));
    Frames(30);
    Click(root, Path("entries/tfContainer/btnGameClub"));
    Frames(3);
    EXPECT_EQ(Find(manager->dialog.get(), "GameClubDialog"), nullptr);
}

class InviteTest : public HomeDialogTest {};

TEST_F(InviteTest, ThreeInvitedFriendsLightTwoMilestonesAndAClaimGrantsTheBundle) {
    Player({{"level", 10}});
    auto* d = OpenView<game::InviteFriendDialog>("InviteFriendDialog");
    ASSERT_NE(d, nullptr);
    // Not started: the request failed, the template state stays.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "邀请好友列表获取失败: errCode=-1, errMsg=sdk not initialized"));
    EXPECT_EQ(d->awardsParent->transform().childCount(), 0);

    // The reply is passed in by hand, as the request made on opening has failed. Three entries are
    // enough; two of them carry nothing but an id.
    d->OnInviteList(R"([{"id":"7","nickname":"阿花","avatar":"https://x/a.png"},{"id":"8"},{"id":"9"}])");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "邀请人好友列表===== 3"));
    // The log may give the number of friends but not their names, so no line may contain the
    // nickname from the reply.
    for (const auto& l : log->lines()) EXPECT_EQ(l.text.find("阿花"), std::string::npos) << l.text;
    Frames(2);
    engine::GameObject* root = d->gameObject();
    EXPECT_FLOAT_EQ(d->progressBar->fillAmount(), 0.65f);
    EXPECT_TRUE(ShownAt(root, "bg/btnInvite"));
    EXPECT_FALSE(ShownAt(root, "bg/goFinishTip"));
    // Three friends reach the first two milestones, the second one exactly, and leave the third
    // dark.
    const bool lit[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        const std::string cell = "bg/awardsParent/InviteAwardItem" + std::to_string(i);
        EXPECT_EQ(ShownAt(root, cell + "/imageLight"), lit[i]) << i;
        EXPECT_EQ(Find(root, cell)->GetComponent<game::InviteAwardItem>()->_canReceive, lit[i]) << i;
    }
    EXPECT_EQ(TextAt(root, "bg/awardsParent/InviteAwardItem1/txtInviteNum"), "3人");

    // Milestone 3 is the bundle 1002: 205 and 405, one each.
    Click(root, "bg/awardsParent/InviteAwardItem1/button");
    // The record keeps the milestone's number of friends, 3, and not the index 1 of its cell.
    EXPECT_EQ(Stored("inviteAwardRecord"), Json({3}));
    EXPECT_EQ(um().getItem(205), 1);
    EXPECT_EQ(um().getItem(405), 1);
    EXPECT_TRUE(ShownAt(root, "bg/awardsParent/InviteAwardItem1/goHasReceive"));
    EXPECT_FALSE(ShownAt(root, "bg/awardsParent/InviteAwardItem1/imageLight"));
    Frames(3);
    EXPECT_NE(Find(manager->dialog.get(), "ShowAwardDialog"), nullptr);
    Click(root, "bg/awardsParent/InviteAwardItem1/button");  // claimed: nothing more
    EXPECT_EQ(Stored("inviteAwardRecord"), Json({3}));
}

TEST_F(InviteTest, CollectGiftClosesWhenNothingIsDueAndTheGameClubShowsItsTakenAward) {
    Player({{"level", 10}, {"gameClubAward", 1}});
    OpenView<game::BaseView>("CollectGiftDialog");
    engine::GameObject* collect = Find(manager->dialog.get(), "CollectGiftDialog");
    ASSERT_NE(collect, nullptr);
    Frames(2);
    EXPECT_EQ(
        collect->transform().Find("bg/imgAward")->gameObject()->GetComponent<engine::ui::Image>()->sprite(),
        "Assets/Res/animal/2017.png");
    // With nothing due, the collect button only closes the dialog, which must be gone from the
    // layer two frames later.
    Click(collect, "bg/btnCollect");
    Frames(2);
    EXPECT_EQ(Find(manager->dialog.get(), "CollectGiftDialog"), nullptr);

    OpenView<game::BaseView>("GameClubDialog");
    engine::GameObject* club = Find(manager->dialog.get(), "GameClubDialog");
    ASSERT_NE(club, nullptr);
    // The stored gameClubAward of 1 greys the award out and makes the button offer joining instead
    // of receiving.
    EXPECT_TRUE(ShownAt(club, "bg/grayAward"));
    EXPECT_TRUE(ShownAt(club, "bg/button/imgJoin"));
    EXPECT_FALSE(ShownAt(club, "bg/button/imgReceive"));
    // The event comes some time after the dialog has opened, so listening from here still catches
    // it within the 70 frames.
    int& set = Listen(game::EventCode::SetGameClubBtn);
    Frames(70);
    EXPECT_EQ(set, 1);  // the platform button would be laid over it
}

}  // namespace
}  // namespace homedialogs
