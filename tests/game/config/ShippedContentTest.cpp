/*
 * Loads the real content folder and checks that its tables agree with each other, so a bad edit to
 * the data fails here. Each test starts from a full LoadAll and then follows ids from one table to
 * another: levels to layouts, layouts to mechanisms, and gifts, suits, tasks, shop items and
 * prizes to awards. Literal ids and counts in the tests are requirements on the content and must
 * change together with it.
 */
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ConfigTestFixture.h"
#include "game/foundation/common/util/GameData.h"
#include "game/foundation/config/ConfigTableRegistry.h"

using engine::Json;
using engine::LogLevel;

namespace {
const std::string kConfigDir = std::string(VANDRA_SOURCE_DIR) + "/content/" + game::ConfigManager::ConfigFolder;
}

class ShippedContentTest : public ConfigTest {
protected:
    // The base SetUp has to run first: it empties the manager and starts the capture, so the lines
    // LoadAll writes are there for the first test to inspect.
    void SetUp() override {
        ConfigTest::SetUp();
        cm().LoadAll(kConfigDir);
    }
};

TEST_F(ShippedContentTest, LoadsEveryFileWithoutAWarningOrError) {
    for (const auto& line : log().lines()) {
        EXPECT_EQ(line.level, LogLevel::Info) << line.text;
    }
    // Counts the rows straight from the JSON, so LevelMax and the closing log line are compared
    // with a number the manager did not produce.
    std::ifstream in(kConfigDir + "/level.json");
    const size_t levelRows = Json::parse(in)["level"].size();
    EXPECT_GE(levelRows, 30u);
    EXPECT_EQ(Texts().back(), "所有本地配置加载完成，当前LevelMax: " + std::to_string(levelRows));
    EXPECT_EQ(static_cast<size_t>(cm().LevelMax()), levelRows);
    // Every table has a file, and the share file is there too.
    for (const auto& name : game::ConfigTableRegistry::ClassNames()) {
        auto table = cm().getConfig(name);
        ASSERT_TRUE(table) << name;
    }
    EXPECT_TRUE(log().Contains("已加载share配置"));
}

TEST_F(ShippedContentTest, EveryTableHasRows) {
    EXPECT_TRUE(cm().publicData());
    // The share settings are not a ConfigManager table; loading leaves them in GameData.
    EXPECT_TRUE(game::GameData::shareConfig);
    EXPECT_FALSE(cm().GetRankConfig().empty());
    EXPECT_FALSE(cm().GetBgConfig().empty());
    EXPECT_FALSE(cm().GetChallengeShopDic().empty());
    EXPECT_FALSE(cm().GetTaskGroups().empty());
    // Holds only if the award table has a row of type 9.
    EXPECT_TRUE(cm().noAdAwardConf());
    EXPECT_FALSE(cm().getConfig<game::ConfigLevelMap>()->data().empty());
    EXPECT_FALSE(cm().getConfig<game::ConfigHardLevelMap>()->data().empty());
    EXPECT_FALSE(cm().getConfig<game::ConfigSheepLevelMap>()->data().empty());
    EXPECT_FALSE(cm().getConfig<game::ConfigGift>()->data().empty());
    EXPECT_FALSE(cm().getConfig<game::ConfigSuit>()->data().empty());
    EXPECT_FALSE(cm().getConfig<game::ConfigChallengeAward>()->data().empty());
}

// Walks the normal, hard and sheep levels and checks that each row points to a layout that exists
// and is filled in a usable way.
TEST_F(ShippedContentTest, LevelsAndLayoutsFitTogether) {
    auto pub = cm().publicData();
    ASSERT_EQ(pub->levelLoop.size(), 2u);
    EXPECT_LE(pub->levelLoop[0], pub->levelLoop[1]);
    EXPECT_LE(pub->levelLoop[1], cm().LevelMax());
    // The level after the last one is the start of the first cycle, so it must land on the lower
    // end of the loop.
    EXPECT_EQ(cm().getLoopLevel(cm().LevelMax() + 1), pub->levelLoop[0]);

    // Collects the kinds a layout contains and checks each goose on the way. A nonzero typeID
    // counts as the gooseType of its mechanism row, so typeID 18 adds kind 7; aType 1 and 2 add
    // kinds 8 and 9, and any cloud adds kind 6.
    auto kindsOf = [&](const std::vector<game::MovableData>& geese, const std::vector<game::CloudData>& clouds) {
        std::set<int32_t> kinds;
        for (const auto& g : geese) {
            if (g.typeID != 0) {
                auto mechanism = cm().MovableTypeCfg(g.typeID);
                EXPECT_TRUE(mechanism) << "typeID " << g.typeID;
                if (mechanism) kinds.insert(mechanism->gooseType);
            }
            if (g.aType == 1) kinds.insert(8);
            if (g.aType == 2) kinds.insert(9);
            // The index is a cell number stored as text and has to lie in 0 to 899. Text that does
            // not begin with a number makes stoi throw, which fails the test as well.
            int cell = std::stoi(g.index);
            EXPECT_TRUE(cell >= 0 && cell < 900) << g.index;
        }
        if (!clouds.empty()) kinds.insert(6);
        return kinds;
    };
    // Levels must be numbered from 1 to LevelMax without a gap, and each row's level field must
    // repeat its id.
    for (int32_t level = 1; level <= cm().LevelMax(); ++level) {
        SCOPED_TRACE(level);
        auto row = cm().GetLevelConfigById(level);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->level, level);
        // The layout is chosen by invokeId, not by the level number, so several levels may share
        // one.
        auto layout = cm().getLevelMap(row->invokeId);
        ASSERT_TRUE(layout);
        EXPECT_FALSE(layout->movables.empty());
        auto kinds = kindsOf(layout->movables, layout->clouds);
        // A positive mechanism names a kind that this level's layout must really contain; 0 names
        // none.
        if (row->mechanism > 0) {
            EXPECT_TRUE(kinds.count(row->mechanism)) << "introduced kind missing";
        }
        if (row->dynamicsLevel > 0) {
            EXPECT_TRUE(cm().getLevelMap(row->dynamicsLevel));
        }
        for (int32_t award : {row->lvAward, row->loopLvAward}) {
            if (award > 0) {
                EXPECT_TRUE(cm().getAwardById(award)) << award;
            }
        }
    }
    // The guide goose of the first level.
    bool guide = false;
    for (const auto& g : cm().getLevelMap(cm().GetLevelConfigById(1)->invokeId)->movables) guide |= g.index == "405";
    EXPECT_TRUE(guide);

    for (const auto& [key, row] : cm().getConfig<game::ConfigHardlevel>()->data()) {
        auto layout = cm().GetHardLevelMapById(row->invokeId);
        ASSERT_TRUE(layout) << key;
        // The returned set is dropped here; the call is made for the checks inside it.
        kindsOf(layout->movables, layout->clouds);
    }
    for (const auto& [key, row] : cm().getConfig<game::ConfigSheeplevel>()->data()) {
        auto layout = cm().GetSheepLevelMapById(row->invokeId);
        ASSERT_TRUE(layout) << key;
        // Sheep layouts keep their pieces in objs, not in movables, so kindsOf does not apply.
        EXPECT_FALSE(layout->objs.empty());
    }
    // A challenge group holds at least two levels.
    for (int32_t group : {1, 2, 3}) {
        EXPECT_GE(cm().GetHardLevelByGroup(group)->size(), 2u);
        EXPECT_GE(cm().GetSheepLevelByGroup(group)->size(), 2u);
    }
}

// For 1 to 9 the mechanism id equals the kind. Row 18 shows that this ends there: it is a further
// variant of kind 7.
TEST_F(ShippedContentTest, MechanismRowsForEveryKindAndTheLongGoose) {
    for (int32_t kind = 1; kind <= 9; ++kind) {
        auto row = cm().MovableTypeCfg(kind);
        ASSERT_TRUE(row) << kind;
        EXPECT_EQ(row->gooseType, kind);
    }
    EXPECT_GT(cm().MovableTypeCfg(1)->typeValue, 1);  // a bomb that never blows up would say "1次撞击"
    ASSERT_TRUE(cm().MovableTypeCfg(18));
    EXPECT_EQ(cm().MovableTypeCfg(18)->gooseType, 7);
}

TEST_F(ShippedContentTest, ItemsAwardsAndTheirReferences) {
    for (int32_t id = 2001; id <= 2022; ++id) {
        ASSERT_TRUE(cm().GetAnimalById(id)) << id;
        // paramToAward returns the first award with this param, so an award of another type that
        // used the same number earlier in the table would fail the type check.
        auto award = cm().paramToAward(id);
        ASSERT_TRUE(award) << id;
        EXPECT_EQ(award->type, 2);
    }
    for (int32_t id = 3001; id <= 3009; ++id) {
        ASSERT_TRUE(cm().GetTrailingById(id)) << id;
        ASSERT_TRUE(cm().paramToAward(id)) << id;
        EXPECT_EQ(cm().paramToAward(id)->type, 3);
    }
    EXPECT_EQ(cm().GetAnimalById(2001)->isBasic, 1);
    EXPECT_EQ(cm().GetTrailingById(3001)->isBasic, 1);

    std::set<int32_t> types;
    for (const auto& [key, row] : cm().getAllAwardAll()) {
        EXPECT_EQ(key, std::to_string(row->awardId));
        types.insert(row->type);
    }
    // Each listed type needs at least one award; types outside the list are allowed.
    for (int32_t type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21, 22, 23})
        EXPECT_TRUE(types.count(type)) << "award type " << type;

    // Each slot has exactly one basic part, and random parts exist.
    std::map<int32_t, int> basics;
    int randoms = 0;
    for (const auto& [key, row] : cm().getConfig<game::ConfigClothes>()->data()) {
        if (row->isBasic == 1) ++basics[row->part];
        randoms += row->isRandom == 1;
    }
    // basics[part] yields 0 for a slot that was never counted, so a slot without a basic part
    // fails as clearly as one with two.
    for (int32_t part = 1; part <= 6; ++part) EXPECT_EQ(basics[part], 1) << "part " << part;
    EXPECT_GT(randoms, 0);
    EXPECT_EQ(cm().getDefaulClothes().size(), 6u);

    // A gift lists ids that are at once clothes ids and awards of that clothes part.
    for (const auto& [key, gift] : cm().getConfig<game::ConfigGift>()->data()) {
        // The limit matters further down: an inviteAward prize above 1000 is read as a gift id and
        // any other as an award id, so a gift at or below it would be taken for an award.
        EXPECT_GT(gift->giftId, 1000);
        for (int32_t id : gift->param) {
            EXPECT_TRUE(cm().getClothesCfgById(id)) << id;
            auto award = cm().getAwardById(id);
            ASSERT_TRUE(award) << id;
            EXPECT_EQ(award->type, 4);
            EXPECT_EQ(award->param, id);
        }
    }
    for (const auto& [key, suit] : cm().getConfig<game::ConfigSuit>()->data()) {
        EXPECT_TRUE(cm().getAwardById(suit->collectAward));
        // Fails as well when two suits list the same part, because the look-up then answers with
        // the earlier suit.
        for (int32_t id : suit->param) EXPECT_EQ(cm().getClothToSuitId(id), suit->suitId);
    }
    for (int32_t day = 1; day <= 7; ++day) {
        auto row = cm().getSignCfgById(day);
        ASSERT_TRUE(row) << day;
        // awardID and weight are parallel lists, one weight for each award.
        EXPECT_EQ(row->awardID.size(), row->weight.size());
        for (int32_t id : row->awardID) EXPECT_TRUE(cm().getAwardById(id)) << id;
    }
    for (int32_t group : cm().GetTaskGroups())
        for (int32_t id : cm().GetTasksByGroup(group)) EXPECT_TRUE(cm().getAwardById(cm().GetTaskById(id)->taskAward));
    for (const auto& [key, theme] : cm().getConfig<game::ConfigChallengeAward>()->data())
        for (int32_t id : theme->param) EXPECT_TRUE(cm().getAwardById(id)) << id;
    for (const auto& [key, item] : cm().GetChallengeShopDic()) {
        EXPECT_TRUE(cm().getAwardById(item->param)) << key;
        EXPECT_EQ(item->price.size(), 2u);
    }
    auto pub = cm().publicData();
    EXPECT_TRUE(cm().getAwardById(pub->colletAward));
    // Each stage is a list whose second entry is the award id; at throws if the stage is shorter.
    for (const auto& stage : pub->clothesAward) EXPECT_TRUE(cm().getAwardById(stage.at(1)));
    for (const auto& prize : pub->inviteAward) {
        if (prize.at(1) > 1000) {
            EXPECT_TRUE(cm().GetGiftById(prize.at(1)));
        } else {
            EXPECT_TRUE(cm().getAwardById(prize.at(1)));
        }
    }
    for (int32_t theme : pub->topicType) EXPECT_TRUE(cm().GetChallengeAwardById(theme));
    // Starts below zero so that the first tier may have level 0. After that levels must rise
    // strictly, so two tiers cannot share a threshold.
    int32_t previous = -1;
    for (const auto& [key, tier] : cm().GetRankConfig()) {
        EXPECT_GT(tier->level, previous);  // tiers from the lowest threshold to the highest
        previous = tier->level;
    }
}
