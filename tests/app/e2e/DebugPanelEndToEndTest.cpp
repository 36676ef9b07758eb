#include <gtest/gtest.h>

#include "GameRun.h"

namespace e2e {
namespace {

const std::string kDialog = "Canvas/ui/dialog/SetDialog";

#ifdef VANDRA_DEBUG_TOOLS

// With the debug tools, the settings dialog opened from home carries the panel; its coin button and its
// skip (by a rewarded video) change the stored record.
TEST(DebugPanelEndToEnd, TheSettingsDialogCarriesThePanelWhoseButtonsChangeTheRecord) {
    GameRun run("gmpanel");
    run.WritePlayer(5, {{"coin", 100}});
    const Json script = Json::array({GameRun::Click(1.0, "HomeCanvas/btnSet"),
                                     GameRun::Click(2.0, kDialog + "/GmPanel/btnAddCoin"),
                                     GameRun::Click(2.5, kDialog + "/GmPanel/btnSkip")});
    ASSERT_EQ(run.Play(6.0, script), 0);
    const Json store = run.Store();
    EXPECT_GE(store.value("user_coin", 0), 100 + 99999);
    EXPECT_EQ(store.value("user_level", 0), 6) << "the skip moved on";
    EXPECT_EQ(store.value("user_awardLevel", 0), 5) << "the skipped level is settled";
    EXPECT_EQ(run.SceneName(), "Game");
}

#else

// Without the debug tools the same dialog holds nothing of the panel.
TEST(DebugPanelEndToEnd, TheDefaultBuildsSettingsDialogHasNoPanel) {
    GameRun run("gmpanel");
    run.WriteReturningPlayer(5);
    ASSERT_EQ(run.Play(2.0, Json::array({GameRun::Click(1.0, "HomeCanvas/btnSet")})), 0);
    ASSERT_TRUE(run.Shows(kDialog));
    EXPECT_TRUE(run.Elements(kDialog + "/GmPanel", false).empty());
    const Json ui = run.Ui();
    for (const auto& e : ui["elements"])
        EXPECT_EQ(e.value("path", "").find("GmPanel"), std::string::npos) << e.value("path", "");
}

#endif

}  // namespace
}  // namespace e2e
