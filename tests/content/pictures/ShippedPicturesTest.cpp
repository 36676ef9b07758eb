/*
 * Gathers the icon addresses that the shipped tables and the game's helpers lead to, then checks
 * the pictures behind them. SetUp loads the tables and calls Collect, which fills one map from
 * each address to the places that asked for it. The tests walk that map, so a picture shared by
 * many rows is checked once and a failure can still name a row that needs it. A last test weighs
 * the picture folder itself, whether or not an address leads there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/assets/Picture.h"
#include "engine/core/Log.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/common/util/GameData.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/config/ShareConfig.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/home/widgets/PlayerHeadInfo.h"

namespace {

const std::string kContent = std::string(VANDRA_SOURCE_DIR) + "/content";
const std::string kRes = "Assets/Res/";

// The folder comes without a closing slash: "a/b" and 101 give "a/b/101.png".
std::string IconOf(const std::string& folder, int32_t id) {
    return folder + "/" + std::to_string(id) + ".png";
}

// Folder of an address below "Assets/Res/": "Assets/Res/award/nametype6.png" -> "award".
std::string FamilyOf(const std::string& address) {
    // An address outside the resource folder, the empty one included, gives an empty family, which
    // EveryIconFamilyIsReached looks for.
    if (address.rfind(kRes, 0) != 0) return "";
    const std::string rest = address.substr(kRes.size());
    return rest.substr(0, rest.find('/'));
}

}  // namespace

// Every icon address the game builds from the shipped tables, each with where it came from.
class ShippedPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetConsole(false);
        // The order matters: the old tables go first, the asset root is set before anything is
        // loaded, and Collect comes last because it reads the loaded tables.
        game::ConfigManager::ResetInstance();
        engine::AssetManager::SetRoot(kContent);
        cm().LoadAll(kContent + "/" + game::ConfigManager::ConfigFolder);
        Collect();
    }
    // The root and the tables are shared by the whole process, so they are put back for the tests
    // that run after this one.
    void TearDown() override {
        engine::AssetManager::UnloadUnusedAssets();
        engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
        game::ConfigManager::ResetInstance();
    }

    // Asks for the instance at each call, so no reference is kept across ResetInstance.
    static game::ConfigManager& cm() { return game::ConfigManager::Ins(); }

    // Repeated addresses fall together into one entry with several sources, so uses.size() counts
    // distinct pictures.
    void Use(const std::string& address, const std::string& from) { uses[address].insert(from); }
    // An award that yields an empty icon is still recorded, under the empty address, so that it
    // shows up as a failure and isn't passed over.
    void UseAward(int32_t id, const std::string& from) {
        Use(game::GameHelper::getAwardData(id).icon, from + " award " + std::to_string(id));
    }

    void Collect() {
        using game::Constant;
        for (const auto& [key, row] : cm().getAllAwardAll()) {
            UseAward(row->awardId, "award table");
            // Prop awards share plate 6 whatever their type; any other award takes the plate with
            // its own type number, so a type 2 that is no prop would need nametype2.png.
            const int32_t plate = game::GameHelper::isPropAward(row->type) ? 6 : row->type;
            Use(kRes + "award/nametype" + std::to_string(plate) + ".png", "name plate of award " + key);
        }
        for (const auto& [key, row] : cm().GetAnimalConfig())
            Use(IconOf(Constant::path_icon_animal, row->animalId), "skin " + key);
        for (const auto& [key, row] : cm().GetTrailingConfig())
            Use(IconOf(Constant::path_icon_trailing, row->trailingId), "trail " + key);
        for (const auto& [key, row] : cm().getConfig<game::ConfigClothes>()->data())
            Use(IconOf(Constant::path_icon_clothes, row->clothesId), "clothes " + key);
        Use(IconOf(Constant::path_icon_clothes, 101), "empty part");
        // Suits and their parts have their pictures in the clothes folder, under their own ids.
        for (const auto& [key, row] : cm().getConfig<game::ConfigSuit>()->data()) {
            Use(IconOf(Constant::path_icon_clothes, row->suitId), "suit " + key);
            for (int32_t part : row->param)
                Use(IconOf(Constant::path_icon_clothes, part), "part of suit " + key);
            // An award id of 0 or less means that the suit gives none; looking it up would add an
            // address no screen asks for. Tasks and levels below follow the same rule.
            if (row->collectAward > 0) UseAward(row->collectAward, "suit " + key);
        }
        for (const auto& [key, row] : cm().getConfig<game::ConfigGift>()->data())
            Use(game::GameHelper::GetInviteAwardData(row->giftId).icon, "gift " + key);
        for (const auto& [key, row] : cm().getConfig<game::ConfigSignin>()->data())
            for (int32_t id : row->awardID) UseAward(id, "sign-in day " + key);
        for (const auto& [key, row] : cm().GetChallengeShopDic()) UseAward(row->param, "shop item " + key);
        for (const auto& [key, row] : cm().getConfig<game::ConfigChallengeAward>()->data())
            for (int32_t id : row->param) UseAward(id, "challenge theme " + key);
        for (const auto& [key, row] : cm().getConfig<game::ConfigTask>()->data())
            if (row->taskAward > 0) UseAward(row->taskAward, "task " + key);
        for (const auto& [key, row] : cm().getConfig<game::ConfigLevel>()->data()) {
            if (row->lvAward > 0) UseAward(row->lvAward, "level " + key);
            if (row->loopLvAward > 0) UseAward(row->loopLvAward, "looped level " + key);
        }
        if (auto pub = cm().publicData()) {
            // The award id is the second number of each pair; a shorter entry has none and is
            // skipped.
            for (const auto& pair : pub->inviteAward)
                if (pair.size() > 1)
                    Use(game::GameHelper::GetInviteAwardData(pair[1]).icon, "invite milestone");
            for (const auto& pair : pub->clothesAward)
                if (pair.size() > 1) UseAward(pair[1], "collection prize");
            // This gift is shown by the picture of the animal that the award's param names, not by
            // the award's own icon. Without such an award row nothing is added.
            if (auto collect = cm().getAwardById(pub->colletAward))
                Use(IconOf(Constant::path_icon_animal, collect->param), "collect gift");
        }
        for (const auto& [key, row] : cm().getConfig<game::ConfigMechanism>()->data())
            Use(kRes + "mechanism/" + std::to_string(row->gooseType) + ".png", "mechanism " + key);
        // Counts from 1, so the name at index 0 asks for no picture. Kinds that the table above
        // has already added merge with its entries.
        for (int kind = 1; kind < static_cast<int>(Constant::ChallengeMechanismNames.size()); ++kind)
            Use(kRes + "mechanism/" + std::to_string(kind) + ".png", "goose kind");
        for (const auto& [key, row] : cm().GetRankConfig())
            Use(kRes + "rankDuan/" + std::to_string(row->ID) + ".png", "tier " + key);
        // Samples the tier rule at its low end, in the middle and at a very high level, so a tier
        // number without a picture would show up.
        for (int32_t level : {0, 1, 50, 100000})
            Use(kRes + "rankDuan/" + std::to_string(game::GameHelper::getDuan(level)) + ".png",
                "tier of a level");
        for (int place = 1; place <= 3; ++place)
            Use(kRes + "rankNum/" + std::to_string(place) + ".png", "medal");
        // Both ends count, so this asks for 101 pictures, 0.png to 100.png.
        for (int head = 0; head <= 100; ++head)
            Use(kRes + "head/" + std::to_string(head) + ".png", "rival head");
        // The two default heads are separate constants and need not lie within 0 to 100, so each
        // is added by itself.
        Use(kRes + "head/" + std::to_string(Constant::defaultHead) + ".png", "default head");
        Use(kRes + "head/" + std::to_string(game::PlayerHeadInfo::kDefaultHead) + ".png", "player head");
        // Share pictures are listed as whole addresses, so no folder or ending is added here.
        for (const auto& url : Constant::imageUrlList) Use(url, "share list");
        if (game::GameData::shareConfig)
            for (const auto& url : game::GameData::shareConfig->imageUrl) Use(url, "share settings");
    }

    std::map<std::string, std::set<std::string>> uses;
};

TEST_F(ShippedPicturesTest, EveryIconFamilyIsReached) {
    std::set<std::string> families;
    for (const auto& [address, from] : uses) families.insert(FamilyOf(address));
    // Guards the other checks: a table that loaded empty would leave its pictures out of the map,
    // and they would then pass unseen.
    for (const char* family :
         {"animal", "trailing", "clothes", "award", "head", "mechanism", "rankDuan", "rankNum", "share"})
        EXPECT_TRUE(families.count(family)) << family;
    EXPECT_FALSE(families.count("")) << "an id gave no icon address (a missing row?)";
    EXPECT_GE(uses.size(), 200u);
}

TEST_F(ShippedPicturesTest, EveryIconDecodesAsARoundedBadge) {
    for (const auto& [address, from] : uses) {
        // Use puts a source in with each address, so the set is never empty here. One source is
        // enough to find the row.
        const std::string where = address + " (" + *from.begin() + ")";
        std::string error;
        auto picture = engine::AssetManager::Load<engine::Picture>(address, &error);
        // The pixel checks below need a picture of some size, so a failure here ends the test at
        // this address; the later checks carry on to the next one.
        ASSERT_TRUE(picture) << where << ": " << error;
        ASSERT_GT(picture->width(), 0) << where;
        ASSERT_GT(picture->height(), 0) << where;
        // The middle is solid: a picture that decodes see-through would vanish on its panel.
        EXPECT_EQ(picture->PixelAt(picture->width() / 2, picture->height() / 2) & 0xFF, 0xFFu) << where;
        // Badges are rounded, so their corners show the panel behind; share pictures fill their frame.
        const uint32_t corner = picture->PixelAt(0, 0) & 0xFF;
        // The lowest byte of a pixel is its alpha: 0xFF is solid and 0 fully clear, so a
        // half-clear corner fails in both cases.
        if (FamilyOf(address) == "share")
            EXPECT_EQ(corner, 0xFFu) << where;
        else
            EXPECT_EQ(corner, 0u) << where;
    }
}

TEST_F(ShippedPicturesTest, PicturesStaySmall) {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent + "/" + kRes))
        if (entry.is_regular_file()) bytes += entry.file_size();
    // An empty folder would meet the size limit without proving anything. The limit is 5 MiB, or
    // 5242880 bytes, for all files together.
    EXPECT_GT(bytes, 0u);
    EXPECT_LT(bytes, uintmax_t{5} * 1024 * 1024);
}
