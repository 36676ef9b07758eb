/*
 * Drives the settings dialog as opened in a level and at home, and checks its effects on the saved
 * record, the scene loads and the reported events. The scene name decides which buttons appear, so
 * OpenInLevel sets it before the dialog is built. The skip tests follow a chain from video answer
 * to award, raised level and reload, with UserModel's awardLevel marking how far awards are
 * settled. The switch tests go through DataManager, and dropping its instance stands for a
 * restart: whatever survives must have come from the store.
 */
#include <gtest/gtest.h>

#include "LevelUiFixture.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/levelui/dialog/BaseSettingUI.h"
#include "game/levelui/dialog/SetDialog.h"

namespace {

using game::DataManager;
using game::GameDataMng;
using game::UserModel;

class SettingsTest : public leveluitest::LevelUiTest {
protected:
    // Sets the pause by hand, so that the continue button has a pause to lift. The scene name must
    // be set before Open, because the dialog offers its level buttons by scene.
    engine::GameObject* OpenInLevel() {
        engine::World::Get().SetActiveSceneName("Game");
        GameDataMng::Ins().setIsPause(true);
        return Open("SetDialog");
    }
    game::BaseSettingUI* Panel(engine::GameObject* dialog) {
        return Find(dialog, "bg/switches")->GetComponent<game::BaseSettingUI>();
    }
};

TEST_F(SettingsTest, InALevelTheDialogOffersTheLevelButtonsAtHomeOnlyItsClose) {
    engine::GameObject* dialog = OpenInLevel();
    EXPECT_TRUE(log->Contains("SetDialog=============="));
    EXPECT_TRUE(ShownAt(dialog, "bg/buttons"));
    EXPECT_FALSE(ShownAt(dialog, "bg/btnClose"));
    dialog->GetComponent<game::SetDialog>()->hide();
    Frame();

    engine::World::Get().SetActiveSceneName("Home");
    engine::Ref<engine::GameObject> home(Open("SetDialog"));
    EXPECT_FALSE(ShownAt(home.get(), "bg/buttons"));
    Click(home.get(), "bg/btnClose");
    Frame();
    EXPECT_FALSE(engine::Alive(home));
}

TEST_F(SettingsTest, ContinueLiftsThePauseReplayAndHomeReportTheLoss) {
    engine::Ref<engine::GameObject> dialog(OpenInLevel());
    Click(dialog.get(), "bg/buttons/btnContinue");
    EXPECT_FALSE(GameDataMng::Ins().IsPause());
    Frame();
    EXPECT_FALSE(engine::Alive(dialog));

    dialog = OpenInLevel();
    Click(dialog.get(), "bg/buttons/btnReplay");
    Frame();
    // The two recorders grow together, so the last parameters belong to the last event; the name
    // is asserted first so that the type below is read from the right report.
    ASSERT_EQ(events.back(), "level_lose");
    EXPECT_EQ(eventParams.back()["type"], "设置重新开始");
    EXPECT_EQ(loads.back(), "Game");

    dialog = OpenInLevel();
    Click(dialog.get(), "bg/buttons/btnHome");
    Frame();
    EXPECT_EQ(eventParams.back()["type"], "设置返回主页");
    EXPECT_EQ(loads.back(), "Home");
}

// The skip grants the award of the level being skipped, raises the level, counts the passed-level tasks and
// adds none of the level's coins.
TEST_F(SettingsTest, SkippingALevelByVideoGrantsItsAwardOnceAndMovesOn) {
    // Only level 3 carries an award, so a coin gain after the skip can come from nowhere else in
    // this table.
    Table("level", R"({"level": {"1": {"level": 1, "lvTarget": 1}, "2": {"level": 2, "lvTarget": 1},
                                 "3": {"level": 3, "lvTarget": 1, "lvAward": 1}, "4": {"level": 4, "lvTarget": 1}}})");
    UserModel& user = UserModel::Ins();
    user.setLevel(3);
    // Awards count as settled up to level 2, which leaves level 3's award still owed when that
    // level is skipped.
    user.setAwardLevel(2);
    const int32_t coins = user.coin();
    // Coins picked up within the level. If the skip banked them, the total below would be 40 too
    // high.
    GameDataMng::Ins().setCoin(40);

    engine::Ref<engine::GameObject> dialog(OpenInLevel());
    Click(dialog.get(), "bg/buttons/btnSkip");
    EXPECT_EQ(videoRequests, 1) << "the skip always asks for a video";
    AnswerVideo(false);
    EXPECT_EQ(user.level(), 3);
    EXPECT_TRUE(engine::Alive(dialog));

    Click(dialog.get(), "bg/buttons/btnSkip");
    AnswerVideo(true);
    // The repeated answer must not skip again: the level would then read 5, with two level_win
    // reports.
    AnswerVideo(true);
    Frame();
    EXPECT_EQ(user.level(), 4);
    const auto award = game::ConfigManager::Ins().getAwardById(1);
    ASSERT_TRUE(award);
    EXPECT_EQ(user.coin(), coins + award->num) << "the level's award (gold), not the level's coins";
    EXPECT_EQ(user.awardLevel(), 3) << "the granted award is settled, so start-up does not grant it again";
    EXPECT_EQ(Count(events, "level_win"), 1);
    // The position of the event in one list is used to find its parameters in the other.
    EXPECT_EQ(eventParams[std::find(events.begin(), events.end(), "level_win") - events.begin()]["is_skip"], true);
    EXPECT_EQ(Count(loads, "Game"), 1);
    ASSERT_TRUE(engine::Alive(dialog)) << "a skip only hides the dialog";
    EXPECT_FALSE(dialog->activeSelf());
}

// Skips in a row, each followed by a new run, over levels with and without an award: every level's award
// is paid once, at its skip, and the start-up catch-up pays none of them again.
TEST_F(SettingsTest, EverySkippedLevelsAwardIsPaidOnceAcrossRestarts) {
    Table("level", R"({"level": {"1": {"level": 1, "lvTarget": 1}, "2": {"level": 2, "lvTarget": 1},
        "3": {"level": 3, "lvTarget": 1, "lvAward": 1}, "4": {"level": 4, "lvTarget": 1},
        "5": {"level": 5, "lvTarget": 1, "lvAward": 1}, "6": {"level": 6, "lvTarget": 1},
        "7": {"level": 7, "lvTarget": 1}, "8": {"level": 8, "lvTarget": 1, "lvAward": 1},
        "9": {"level": 9, "lvTarget": 1, "lvAward": 1}, "10": {"level": 10, "lvTarget": 1},
        "11": {"level": 11, "lvTarget": 1}, "12": {"level": 12, "lvTarget": 1}}})");
    const auto award = game::ConfigManager::Ins().getAwardById(1);
    ASSERT_TRUE(award);
    // Mirrors the lvAward entries of the table above; change the two together, or the expected
    // payments go wrong.
    const auto awarded = [](int level) { return level == 3 || level == 5 || level == 8 || level == 9; };
    struct Case {
        // A case starts at level from and skips that many levels in a row. For {2, 4} the levels
        // skipped are 2, 3, 4 and 5, so two awards are paid, awardLevel moves through 2, 3, 4, 5
        // and the player ends at level 6.
        int from;
        int skips;
    } cases[] = {
        {6, 3},  // no award, no award, then an award
        {3, 1},  // an award
        {4, 1},  // none
        {2, 4},  // none, award, none, award
        {8, 2},  // two awards in a row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from level " + std::to_string(c.from) + ", " + std::to_string(c.skips) + " skips");
        // The stored record goes first, then both instances, so that InitData starts from an empty
        // store. Otherwise the coins and levels of the previous case would carry over.
        prefs->DeleteKey(DataManager::SAVE_KEY);
        DataManager::ResetInstance();
        UserModel::ResetInstance();
        UserModel::Ins().InitData(DataManager::Instance().GetAllData());
        UserModel::Ins().setLevel(c.from);
        // Everything below the starting level counts as settled. From level 6 this is 5, so the
        // catch-up owes nothing for levels 3 and 5 and the coin sums depend on the skips alone.
        UserModel::Ins().setAwardLevel(c.from - 1);
        const int64_t coins = UserModel::Ins().coin();
        int paid = 0;
        for (int k = 0; k < c.skips; ++k) {
            // The level being skipped is from + k, because the previous passes have already raised
            // the level k times.
            if (awarded(c.from + k)) ++paid;
            engine::Ref<engine::GameObject> dialog(OpenInLevel());
            Click(dialog.get(), "bg/buttons/btnSkip");
            AnswerVideo(true);
            Frame();
            ASSERT_EQ(UserModel::Ins().level(), c.from + k + 1);
            // A new run: the record is read again from the store and the catch-up runs.
            DataManager::ResetInstance();
            UserModel::ResetInstance();
            UserModel::Ins().InitData(DataManager::Instance().GetAllData());
            EXPECT_EQ(UserModel::Ins().coin(), coins + int64_t{paid} * award->num) << "after skip " << k + 1;
            // The mark advances on levels without an award too. If it stayed behind, a later
            // catch-up would go over levels already dealt with.
            EXPECT_EQ(UserModel::Ins().awardLevel(), c.from + k);
        }
    }
}

TEST_F(SettingsTest, SwitchesReadTheStoreShowOffForAnythingBut1AndPersist) {
    // Neither 2 nor 0 is 1, so both switches must show off. The vibration entry is left out on
    // purpose to check the default.
    DataManager::Instance().SetData("local_music_switch", 2);
    DataManager::Instance().SetData("local_sound_switch", 0);
    engine::GameObject* dialog = OpenInLevel();
    game::BaseSettingUI* panel = Panel(dialog);
    // The panel's switch indices are 0 for music, 1 for sound, 2 for vibration and 3 for the
    // shadow switch.
    EXPECT_FALSE(panel->IsOn(0));
    EXPECT_FALSE(panel->IsOn(1));
    EXPECT_TRUE(panel->IsOn(2)) << "absent means on";
    EXPECT_EQ(TextAt(dialog, "bg/switches/music/switch/lbl"), "关");

    Click(dialog, "bg/switches/music/switch");
    // Toggling starts from the shown state: a stored 2 shows as off, so the click writes 1. The
    // default of -1 makes a missing entry fail the check instead of passing for a real value.
    EXPECT_EQ(DataManager::Instance().GetData<int>("local_music_switch", -1), 1);
    EXPECT_TRUE(game::SoundManager::Ins()->IsMusic());
    Click(dialog, "bg/switches/vibrate/switch");
    EXPECT_EQ(DataManager::Instance().GetData<int>("local_vibrator_switch", -1), 0);
    EXPECT_FALSE(game::SoundManager::Ins()->IsShake);
    EXPECT_FALSE(panel->IsOn(2));

    // A restart reads the same entry again.
    DataManager::ResetInstance();
    // The old dialog has to go before the new one opens, so that the switches are built again from
    // the store. The panel pointer above belongs to the old dialog, hence the fresh lookups below.
    dialog->GetComponent<game::SetDialog>()->hide();
    Frame();
    engine::GameObject* again = OpenInLevel();
    EXPECT_TRUE(Panel(again)->IsOn(0));
    EXPECT_FALSE(Panel(again)->IsOn(1));
    EXPECT_FALSE(Panel(again)->IsOn(2));
}

TEST_F(SettingsTest, TheShadowSwitchFlipsThePlayersChoice) {
    engine::GameObject* dialog = OpenInLevel();
    game::BaseSettingUI* panel = Panel(dialog);
    ASSERT_TRUE(panel->_isShadow) << "the shipped tuning offers the switch";
    EXPECT_TRUE(ShownAt(dialog, "bg/switches/hd"));
    // Read rather than assumed, so the test holds whichever way the shadow starts: from on, the
    // click must store 0; from off, 1.
    const bool before = UserModel::Ins().IsShadowOn();
    int& fresh = Listen("ShadowSwitchFresh");
    Click(dialog, "bg/switches/hd/switch");
    EXPECT_EQ(UserModel::Ins().IsShadowOn(), !before);
    EXPECT_EQ(UserModel::Ins().handShadow(), before ? 0 : 1);
    EXPECT_EQ(panel->IsOn(3), !before);
    EXPECT_EQ(fresh, 1);
}

}  // namespace
