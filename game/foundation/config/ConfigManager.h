#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigAnimal.h"
#include "game/foundation/config/ConfigAward.h"
#include "game/foundation/config/ConfigBg.h"
#include "game/foundation/config/ConfigChallengeAward.h"
#include "game/foundation/config/ConfigClothes.h"
#include "game/foundation/config/ConfigGift.h"
#include "game/foundation/config/ConfigHardLevelMap.h"
#include "game/foundation/config/ConfigHardlevel.h"
#include "game/foundation/config/ConfigLevel.h"
#include "game/foundation/config/ConfigLevelMap.h"
#include "game/foundation/config/ConfigMechanism.h"
#include "game/foundation/config/ConfigPublic.h"
#include "game/foundation/config/ConfigRank.h"
#include "game/foundation/config/ConfigSheepLevelMap.h"
#include "game/foundation/config/ConfigSheeplevel.h"
#include "game/foundation/config/ConfigShop.h"
#include "game/foundation/config/ConfigSignin.h"
#include "game/foundation/config/ConfigSuit.h"
#include "game/foundation/config/ConfigTask.h"
#include "game/foundation/config/ConfigTextAsset.h"
#include "game/foundation/config/ConfigTrailing.h"
#include "game/foundation/config/IClientConfig.h"

namespace game {

// The registry of every configuration table, one instance for the run. Loaded once at start-up, then
// read-only. Rows answered here are the stored rows themselves, shared with the registry; none is nullptr.
class ConfigManager {
public:
    // Folder of the configuration files below the asset root.
    static constexpr const char* ConfigFolder = "Assets/Config";

    static ConfigManager& Ins();
    // Drops the registry, every table and the loaded share settings (Engine::Reset calls it).
    static void ResetInstance();

    // Loads every text asset in order; every failure is logged and skipped, file by file.
    // A none entry stands for a missing asset. The "share" file goes to GameData::shareConfig.
    void LoadAllConfig(const std::vector<std::optional<ConfigTextAsset>>& jsonArr);
    // The configuration files of a folder (every *.json, by file name), named without the extension.
    // A missing folder or an unreadable file is logged as an error and gives no entry.
    static std::vector<std::optional<ConfigTextAsset>> ReadTextAssets(const std::string& dir);
    // LoadAllConfig(ReadTextAssets(dir)).
    void LoadAll(const std::string& dir);

    // Fills the table whose key is txtName from the content text. False (with the reason) only when a
    // table exists and its content did not read; an unknown table logs its error and answers true.
    bool setJsonTxt(const std::string& txtName, const std::string& txt, std::string* error = nullptr);
    bool setJsonValue(const std::string& txtName, const engine::Json& content, std::string* error = nullptr);

    // The table registered under the class name, made on first use; none (logged) for no such class.
    std::shared_ptr<IClientConfig> getConfig(const std::string& clsName);
    template <class T>
    std::shared_ptr<T> getConfig(const std::string& clsName) {
        return std::dynamic_pointer_cast<T>(getConfig(clsName));
    }
    template <class T>
    std::shared_ptr<T> getConfig() {
        return getConfig<T>(T::ClassName);
    }

    // By key, logging "Config: id {id} not found." when absent.
    ConfigAward::Row getAwardById(int32_t id);
    ConfigGift::Row GetGiftById(int32_t id);
    ConfigClothes::Row getClothesCfgById(int32_t id);
    ConfigTask::Row GetTaskById(int32_t id);
    ConfigSuit::Row getSuitCfgById(int32_t id);
    ConfigSignin::Row getSignCfgById(int32_t day);
    ConfigAnimal::Row GetAnimalById(int32_t id);
    ConfigTrailing::Row GetTrailingById(int32_t id);
    ConfigChallengeAward::Row GetChallengeAwardById(int32_t id);
    ConfigLevelMap::Row getLevelMap(int32_t layoutId);
    ConfigHardlevel::Row GetHardLevelById(int32_t level);
    ConfigHardLevelMap::Row GetHardLevelMapById(int32_t layoutId);
    ConfigSheeplevel::Row GetSheepLevelConfigById(int32_t level);
    ConfigSheepLevelMap::Row GetSheepLevelMapById(int32_t layoutId);
    // By key, silent.
    ConfigLevel::Row GetLevelConfigById(int32_t level);
    ConfigMechanism::Row MovableTypeCfg(int32_t typeID);

    // Number of level rows; 0 while the table has none.
    int32_t LevelMax();
    // The row played for a level above LevelMax(): levels past the last cycle through levelLoop.
    // A missing, short or inverted levelLoop is logged and answers the last level, LevelMax().
    int32_t getLoopLevel(int32_t level);

    // The single tuning record; none while not loaded (publicData silently, GetPublicConfig logged).
    std::shared_ptr<const ConfigPublic> publicData();
    std::shared_ptr<const ConfigPublic> GetPublicConfig();

    // Whole tables in table order; an empty map while a table has no rows.
    const ConfigRank::RowMap& GetRankConfig();  // logs an error while empty
    const ConfigBg::RowMap& GetBgConfig();
    const ConfigAnimal::RowMap& GetAnimalConfig();
    const ConfigTrailing::RowMap& GetTrailingConfig();
    const ConfigAward::RowMap& getAllAwardAll();
    const ConfigShop::RowMap& GetChallengeShopDic();

    // Scans in table order.
    ConfigRank::Row GetRankConfigById(int32_t id);  // first row whose ID equals id
    ConfigAward::Row paramToAward(int32_t param);   // first row whose param equals param
    ConfigAward::Row noAdAwardConf();               // first row of type 9, kept once found
    std::vector<ConfigClothes::Row> getClothesCfgBytp(int32_t part);
    // Part -> clothes id of the first basic row of that part; built once, the same map each time.
    const std::map<int32_t, int32_t>& getDefaulClothes();
    // The suit whose parts list the clothes id; 0 when none.
    int32_t getClothToSuitId(int32_t partId);
    std::vector<int32_t> GetTasksByGroup(int32_t group);
    std::vector<int32_t> GetTaskGroups();
    // Level numbers of a group in table order; none while the table has no rows.
    std::optional<std::vector<int32_t>> GetHardLevelByGroup(int32_t group);
    std::optional<std::vector<int32_t>> GetSheepLevelByGroup(int32_t group);
    // The row at a 0-based position among the rows of a group; none when out of range or no rows.
    ConfigHardlevel::Row GetHardLevelByGroup(int32_t group, int32_t position);

private:
    ConfigManager() = default;

    template <class T>
    typename T::Row rowByKey(int32_t id) {
        auto table = getConfig<T>();
        return table ? table->getConf(std::to_string(id)) : nullptr;
    }
    template <class T>
    typename T::Row rowByKeySilent(int32_t id) {
        auto table = getConfig<T>();
        return table ? table->find(std::to_string(id)) : nullptr;
    }
    template <class T>
    const typename T::RowMap& rowsOf() {
        static const typename T::RowMap empty;
        auto table = getConfig<T>();
        return table ? table->data() : empty;
    }
    template <class T>
    std::optional<std::vector<int32_t>> levelsOfGroup(int32_t group);

    void loadOne(const ConfigTextAsset& asset);

    static std::unique_ptr<ConfigManager> _instance;
    std::unordered_map<std::string, std::shared_ptr<IClientConfig>> _configDict;
    std::optional<std::map<int32_t, int32_t>> _defaultWears;
    std::optional<std::unordered_map<int32_t, int32_t>> _suitPartDic;
    ConfigAward::Row _noAdAwardConf;
};

}  // namespace game
