#include <gtest/gtest.h>

#include "GameRun.h"

namespace e2e {
namespace {

// From the dress-up screen to the collection: the owned chef's hat gives its 3 eggs, which with the 4 kept
// fill the first stage (6), whose box pays the raincoat.
TEST(CollectEndToEnd, AnEggTapFillsTheStageAndTheBoxPaysItsAward) {
    GameRun run("collect");
    run.WritePlayer(9,
                    {{"item", {{"2001", 1}, {"3001", 1}, {"103", 1}}},
                     {"clothCollectData", {{"egg", 4}, {"eggAwardIdx", 0}}},
                     {"signData", {{"day", 2}, {"receive", 1}, {"targetIdx", 0}, {"awardIds", {1, 2, 3}}}}});
    const std::string d = "Canvas/ui/dialog/PartColletDialog";
    const Json script = Json::array(
        {GameRun::Click(1.0, "HomeCanvas/btnCloth"),
         GameRun::Click(2.0, "Canvas/ui/dialog/ClothDialog/bg/pictureBtn"),
         GameRun::Click(3.0, d + "/bg/partsPanel/partScroll/viewport/content/PartCollectItem/eggCon"),
         GameRun::Click(5.0, d + "/bg/partsPanel/eggBar/award/getBtn")});
    ASSERT_EQ(run.Play(6.0, script), 0);
    ASSERT_TRUE(run.Shows(d));
    const Json collect = Json::parse(run.Store().value("user_clothCollectData", std::string("{}")));
    EXPECT_EQ(collect.value("eggAwardIdx", -1), 1);
    EXPECT_EQ(collect.value("egg", -1), 1);
    EXPECT_EQ(collect["partStates"].value("103", 0), 2);
    const Json items = Json::parse(run.Store().value("user_item", std::string("{}")));
    EXPECT_EQ(items.value("206", 0), 1);
    EXPECT_TRUE(run.Shows("Canvas/ui/dialog/ShowAwardDialog"));
    EXPECT_EQ(run.TextOf(d + "/bg/partsPanel/eggBar/proLab"), "1/9");
}

}  // namespace
}  // namespace e2e
