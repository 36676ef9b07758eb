/*
 * Checks how the challenge model finds mechanics the player has not met and remembers them in one
 * stored list, shared by hard layouts and fruit levels. The list keeps the order of first meeting,
 * and a result of 0 means there is nothing new to introduce.
 */
#include <gtest/gtest.h>

#include "ChallengeFixture.h"
#include "game/foundation/common/storage/LocalKey.h"

using engine::Json;

namespace {

class NoveltyTest : public ChallengeTest {
protected:
    std::vector<int32_t> Seen() {
        return store().GetData<std::vector<int32_t>>(game::LocalKey::ChallengeNewMechanism, {});
    }
};

// Four geese add three entries, because the second plain one repeats the 0 already listed. The
// answer is 7, the last new entry, and a second call finds nothing.
TEST_F(NoveltyTest, AHardLayoutIntroducesEachMechanicOnce) {
    // plain, eggshell, plain, long goose
    const auto& geese = game::ConfigManager::Ins().GetHardLevelMapById(9)->movables;
    EXPECT_EQ(cm().GetNewMechanism(geese), 7);
    EXPECT_EQ(Seen(), (std::vector<int32_t>{0, 8, 7}));
    EXPECT_EQ(cm().GetNewMechanism(geese), 0);
    EXPECT_EQ(Seen(), (std::vector<int32_t>{0, 8, 7}));

    game::DataManager::ResetInstance();  // the list survives a restart
    EXPECT_EQ(cm().GetNewMechanism(geese), 0);
    EXPECT_EQ(cm().GetNewMechanism({}), 0);
}

TEST_F(NoveltyTest, AFruitLevelListsItsCoversAndCountdownGeese) {
    // needNormal adds the 2 in its place between 8 and 9 for level 21, but adds nothing to level
    // 22 or to an unknown level.
    struct Case {
        int level;
        bool needNormal;
        std::vector<int32_t> list;
    } cases[] = {
        {21, false, {8, 9}},    // the leaf switch on a fruit does not count
        {21, true, {8, 2, 9}},
        {22, true, {}},          // a bomb goose is no mechanic here
        {99, true, {}},          // no such level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.needNormal);
        EXPECT_EQ(cm().GetSheepLevelMechanismList(c.level, c.needNormal), c.list);
    }
}

TEST_F(NoveltyTest, AFruitLevelStoresOnlyWhatIsNew) {
    // With 9 already stored, level 21's list of 8 and 9 leaves 8 as the new one, appended behind
    // the 9.
    store().SetData(game::LocalKey::ChallengeNewMechanism, std::vector<int32_t>{9});
    const int before = prefs->saveCount();
    EXPECT_EQ(cm().GetSheepNewMechanism(22), 0);
    EXPECT_EQ(prefs->saveCount(), before);  // nothing new, nothing written
    EXPECT_EQ(cm().GetSheepNewMechanism(21), 8);
    EXPECT_EQ(Seen(), (std::vector<int32_t>{9, 8}));
    EXPECT_EQ(cm().GetSheepNewMechanism(23), 0);
}

}  // namespace
