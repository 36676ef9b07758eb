/*
 * Loads the JSON tables and answers look-ups on them. LoadAll turns a folder into text assets,
 * loadOne takes the first top-level key of each as the table name, and getConfig creates the
 * matching table object the first time it is asked for. The key "share" is the exception and ends
 * up in GameData::shareConfig. Load before querying: the no-ad award, the default clothes and the
 * clothes-to-suit map are scanned once and then kept with the instance.
 */
#include "game/foundation/config/ConfigManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "game/foundation/common/util/GameData.h"
#include "game/foundation/config/ConfigReadError.h"
#include "game/foundation/config/ConfigTableRegistry.h"
#include "game/foundation/config/ShareConfig.h"

namespace game {

using engine::FormatText;
using engine::Json;
using engine::Log;

// Null until the first Ins() and again after ResetInstance().
std::unique_ptr<ConfigManager> ConfigManager::_instance;

// Creates the manager on demand. The static flag outlives the instance, so a manager created again
// after a reset does not register a second reset handler.
ConfigManager& ConfigManager::Ins() {
    if (!_instance) {
        static bool resetHooked = false;
        if (!resetHooked) {
            resetHooked = true;
            engine::Engine::AddResetHandler([] { ResetInstance(); });
        }
        _instance.reset(new ConfigManager());
    }
    return *_instance;
}

// Drops the tables together with the cached scans. Rows that callers hold as shared pointers stay
// alive, but references to whole tables or to the default clothes end here. The share config lives
// outside the instance and needs its own reset.
void ConfigManager::ResetInstance() {
    _instance.reset();
    GameData::shareConfig.reset();
}

// ---- loading ----

void ConfigManager::LoadAllConfig(const std::vector<std::optional<ConfigTextAsset>>& jsonArr) {
    if (jsonArr.empty()) {
        Log::Warning("No local config files provided.");
        return;
    }
    Log::Info(FormatText("开始加载本地配置，共 {0} 个配置文件", {std::to_string(jsonArr.size())}));
    for (const auto& asset : jsonArr) {
        if (!asset) {
            Log::Warning("Found null TextAsset in config array.");
            continue;
        }
        // loadOne logs its own failures and returns nothing, so one bad file does not keep the
        // rest from loading.
        loadOne(*asset);
    }
    Log::Info(FormatText("所有本地配置加载完成，当前LevelMax: {0}", {std::to_string(LevelMax())}));
}

// Expects an object whose first key names the table: {"level": {"1": {...}}} fills ConfigLevel
// with a row under "1". Other top-level keys are not looked at, except in the share file. The
// asset name serves only for the log.
void ConfigManager::loadOne(const ConfigTextAsset& asset) {
    const std::string& name = asset.name;
    auto fail = [&](const std::string& message) {
        Log::Error(FormatText("加载配置文件 {0} 失败, 错误信息: {1}", {name, message}));
    };
    Log::Info(FormatText("正在加载配置文件: {0}", {name}));
    if (asset.text.empty()) {
        Log::Warning("Config file " + name + " is empty.");
        return;
    }
    std::string parseError;
    auto parsed = engine::JsonReader::Parse(asset.text, &parseError);
    if (!parsed) {
        fail(parseError);
        return;
    }
    Json root = std::move(*parsed);
    if (!root.is_object()) {
        fail(std::string("the root is no JSON object but ") + root.type_name());
        return;
    }
    // begin() of an empty object must not be dereferenced. The empty string stands for both an
    // empty object and an empty key, and the check below ends both.
    const std::string key = root.empty() ? std::string() : root.begin().key();
    Log::Info(FormatText("配置文件 {0} 的顶层键名: {1}", {name, key}));
    if (key.empty()) {
        Log::Warning("Failed to get top key from config file: " + name);
        return;
    }
    // Refers into root, which therefore has to live until the table has been filled.
    const Json& value = root.begin().value();
    if (value.is_null()) {
        Log::Warning("Failed to get config data for key '" + key + "' from file: " + name);
        return;
    }
    if (key == "share") {
        // The share file is read root and all; the value under "share" itself is not read.
        auto share = std::make_shared<ShareConfig>();
        try {
            share->readJson(root);
        } catch (const ConfigReadError& e) {
            fail(e.what());
            return;
        }
        // Published only after a complete read, so a share file that fails leaves the earlier
        // config in place.
        GameData::shareConfig = std::move(share);
        Log::Info("已加载share配置");
        return;
    }
    Log::Info(FormatText("正在加载配置: {0} 从文件: {1}", {key, name}));
    std::string error;
    if (!setJsonValue(key, value, &error)) {
        fail(error);
        return;
    }
    Log::Info(FormatText("成功加载本地配置: {0} 从文件: {1}", {key, name}));
}

std::vector<std::optional<ConfigTextAsset>> ConfigManager::ReadTextAssets(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<std::optional<ConfigTextAsset>> assets;
    std::error_code ec;
    // With an error_code the test returns false instead of throwing; a missing folder thus gives
    // an empty list, which LoadAllConfig answers with a warning.
    if (!fs::is_directory(dir, ec)) {
        Log::Error("Config folder " + dir + " not found.");
        return assets;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        // Takes files directly in the folder, not in subfolders, and the extension must match
        // exactly: "a.JSON" is passed over.
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // File-name order, so that a later file with the same table key wins the same way on every machine.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Catches a file that did not open. An empty file passes with empty text, and loadOne
        // warns about it.
        if (!in && !in.eof()) {
            Log::Error("Config file " + file.string() + " could not be read.");
            continue;
        }
        assets.emplace_back(ConfigTextAsset{file.stem().string(), text.str()});
    }
    return assets;
}

void ConfigManager::LoadAll(const std::string& dir) { LoadAllConfig(ReadTextAssets(dir)); }

namespace {

// Maps a table key to its class name: "levelMap" becomes "ConfigLevelMap". Index 6 is the first
// character after "Config". The cast to unsigned char is needed because toupper is undefined for
// negative char values other than EOF.
std::string ClassNameOf(const std::string& txtName) {
    std::string cls = "Config" + txtName;
    if (!txtName.empty()) cls[6] = static_cast<char>(std::toupper(static_cast<unsigned char>(cls[6])));
    return cls;
}

}  // namespace

// A name without a table class returns true with error untouched, since getConfig has already
// logged it; false is left for content the table refused.
bool ConfigManager::setJsonTxt(const std::string& txtName, const std::string& txt, std::string* error) {
    auto table = getConfig(ClassNameOf(txtName));
    if (!table) return true;
    return table->setTextAsset(txt, error);
}

bool ConfigManager::setJsonValue(const std::string& txtName, const Json& content, std::string* error) {
    auto table = getConfig(ClassNameOf(txtName));
    if (!table) return true;
    return table->setJson(content, error);
}

// Hands out one shared object per class, so a later fill reaches everyone who holds the table. A
// table may exist without rows if a reader asked before loading. Unknown names are not remembered
// and are logged at each request.
std::shared_ptr<IClientConfig> ConfigManager::getConfig(const std::string& clsName) {
    auto it = _configDict.find(clsName);
    if (it != _configDict.end()) return it->second;
    std::shared_ptr<IClientConfig> table = ConfigTableRegistry::Make(clsName);
    if (!table) {
        Log::Error("ConfigManager: Config type " + clsName + " not found.");
        return nullptr;
    }
    _configDict.emplace(clsName, table);
    return table;
}

// ---- look-ups by key ----

ConfigAward::Row ConfigManager::getAwardById(int32_t id) { return rowByKey<ConfigAward>(id); }
ConfigGift::Row ConfigManager::GetGiftById(int32_t id) { return rowByKey<ConfigGift>(id); }
ConfigClothes::Row ConfigManager::getClothesCfgById(int32_t id) { return rowByKey<ConfigClothes>(id); }
ConfigTask::Row ConfigManager::GetTaskById(int32_t id) { return rowByKey<ConfigTask>(id); }
ConfigSuit::Row ConfigManager::getSuitCfgById(int32_t id) { return rowByKey<ConfigSuit>(id); }
ConfigSignin::Row ConfigManager::getSignCfgById(int32_t day) { return rowByKey<ConfigSignin>(day); }
ConfigAnimal::Row ConfigManager::GetAnimalById(int32_t id) { return rowByKey<ConfigAnimal>(id); }
ConfigTrailing::Row ConfigManager::GetTrailingById(int32_t id) { return rowByKey<ConfigTrailing>(id); }
ConfigChallengeAward::Row ConfigManager::GetChallengeAwardById(int32_t id) {
    return rowByKey<ConfigChallengeAward>(id);
}
// Takes a layout id, such as ConfigLevel::invokeId, not a level number.
ConfigLevelMap::Row ConfigManager::getLevelMap(int32_t layoutId) { return rowByKey<ConfigLevelMap>(layoutId); }
ConfigHardlevel::Row ConfigManager::GetHardLevelById(int32_t level) { return rowByKey<ConfigHardlevel>(level); }
ConfigHardLevelMap::Row ConfigManager::GetHardLevelMapById(int32_t layoutId) {
    return rowByKey<ConfigHardLevelMap>(layoutId);
}
ConfigSheeplevel::Row ConfigManager::GetSheepLevelConfigById(int32_t level) {
    return rowByKey<ConfigSheeplevel>(level);
}
ConfigSheepLevelMap::Row ConfigManager::GetSheepLevelMapById(int32_t layoutId) {
    return rowByKey<ConfigSheepLevelMap>(layoutId);
}
ConfigLevel::Row ConfigManager::GetLevelConfigById(int32_t level) { return rowByKeySilent<ConfigLevel>(level); }
ConfigMechanism::Row ConfigManager::MovableTypeCfg(int32_t typeID) {
    return rowByKeySilent<ConfigMechanism>(typeID);
}

// ---- levels and tuning ----

int32_t ConfigManager::LevelMax() {
    // A row count, which equals the highest level only while levels are numbered from 1 without
    // gaps.
    size_t n = rowsOf<ConfigLevel>().size();
    return static_cast<int32_t>(std::min<size_t>(n, std::numeric_limits<int32_t>::max()));
}

// Maps levels past the last one onto the inclusive range levelLoop, starting at its first level.
// With 100 levels and levelLoop [21, 40] the span is 20: level 101 gives 21, 120 gives 40 and 121
// gives 21 again.
int32_t ConfigManager::getLoopLevel(int32_t level) {
    const int32_t max = LevelMax();
    auto pub = publicData();
    // The order matters: null, then size, then the elements. The last test also keeps span at 1 or
    // more, so the modulo below never divides by zero.
    if (!pub || pub->levelLoop.size() < 2 || pub->levelLoop[1] < pub->levelLoop[0]) {
        std::string loop = pub ? Json(pub->levelLoop).dump() : std::string("none");
        Log::Error(FormatText("levelLoop {0} is no level range; level {1} plays the last level {2}",
                              {loop, std::to_string(level), std::to_string(max)}));
        return max;
    }
    // In 64 bits: the span and the offset overflow 32 bits for extreme ranges and levels.
    const int64_t first = pub->levelLoop[0];
    const int64_t span = static_cast<int64_t>(pub->levelLoop[1]) - first + 1;
    int64_t offset = (static_cast<int64_t>(level) - max - 1) % span;
    // The remainder takes the sign of the dividend. In the example above level 100 gives -1, which
    // becomes 19 and so level 40.
    if (offset < 0) offset += span;
    return static_cast<int32_t>(first + offset);
}

// The silent form, for callers that handle a missing config themselves; GetPublicConfig adds the
// error log.
std::shared_ptr<const ConfigPublic> ConfigManager::publicData() {
    auto table = getConfig<ConfigPublic>();
    return table ? table->data() : nullptr;
}

std::shared_ptr<const ConfigPublic> ConfigManager::GetPublicConfig() {
    auto pub = publicData();
    if (!pub) Log::Error("ConfigPublic config not found");
    return pub;
}

// ---- whole tables ----

const ConfigRank::RowMap& ConfigManager::GetRankConfig() {
    // An unfilled table shows up as an empty map rather than null, so callers can iterate without
    // a check.
    const auto& rows = rowsOf<ConfigRank>();
    if (rows.empty()) Log::Error("ConfigRank config not found or data is null");
    return rows;
}
const ConfigBg::RowMap& ConfigManager::GetBgConfig() { return rowsOf<ConfigBg>(); }
const ConfigAnimal::RowMap& ConfigManager::GetAnimalConfig() { return rowsOf<ConfigAnimal>(); }
const ConfigTrailing::RowMap& ConfigManager::GetTrailingConfig() { return rowsOf<ConfigTrailing>(); }
const ConfigAward::RowMap& ConfigManager::getAllAwardAll() { return rowsOf<ConfigAward>(); }
const ConfigShop::RowMap& ConfigManager::GetChallengeShopDic() { return rowsOf<ConfigShop>(); }

// ---- scans ----

ConfigRank::Row ConfigManager::GetRankConfigById(int32_t id) {
    // Compares the ID field of each row instead of looking up the row key, so the two need not
    // agree.
    for (const auto& [key, row] : rowsOf<ConfigRank>()) {
        if (row->ID == id) return row;
    }
    return nullptr;
}

// Looks at param alone. Since param may be a skin, trail, clothes or item id, rows of different
// types can share a value; the first in table order wins.
ConfigAward::Row ConfigManager::paramToAward(int32_t param) {
    for (const auto& [key, row] : rowsOf<ConfigAward>()) {
        if (row->param == param) return row;
    }
    return nullptr;
}

ConfigAward::Row ConfigManager::noAdAwardConf() {
    // Only a hit is remembered; after a miss the next call scans again.
    if (_noAdAwardConf) return _noAdAwardConf;
    for (const auto& [key, row] : rowsOf<ConfigAward>()) {
        // 9 is AwardType::noAd.
        if (row->type == 9) {
            _noAdAwardConf = row;
            break;
        }
    }
    return _noAdAwardConf;
}

std::vector<ConfigClothes::Row> ConfigManager::getClothesCfgBytp(int32_t part) {
    std::vector<ConfigClothes::Row> list;
    for (const auto& [key, row] : rowsOf<ConfigClothes>()) {
        if (row->part == part) list.push_back(row);
    }
    return list;
}

const std::map<int32_t, int32_t>& ConfigManager::getDefaulClothes() {
    if (!_defaultWears) {
        // Engaged before the scan, so a table without basic parts also counts as scanned and
        // yields an empty map.
        _defaultWears.emplace();
        for (const auto& [key, row] : rowsOf<ConfigClothes>()) {
            if (row->isBasic == 1) _defaultWears->emplace(row->part, row->clothesId);  // first one stays
        }
    }
    return *_defaultWears;
}

// Turns the suit table around once, from clothes id to suit id, and answers from that map
// afterwards. 0 means that no suit lists the part.
int32_t ConfigManager::getClothToSuitId(int32_t partId) {
    if (!_suitPartDic) {
        _suitPartDic.emplace();
        for (const auto& [key, row] : rowsOf<ConfigSuit>()) {
            for (int32_t clothesId : row->param) {
                // emplace keeps the first entry: if suits 3 and 5 both list clothes 101, it stays
                // with 3 and a warning is logged. A repeat within the same suit is silent.
                auto [it, added] = _suitPartDic->emplace(clothesId, row->suitId);
                if (!added && it->second != row->suitId) {
                    Log::Warning(FormatText("clothes {0} is listed by suits {1} and {2}; it keeps suit {1}",
                                            {std::to_string(clothesId), std::to_string(it->second),
                                             std::to_string(row->suitId)}));
                }
            }
        }
    }
    auto it = _suitPartDic->find(partId);
    return it == _suitPartDic->end() ? 0 : it->second;
}

std::vector<int32_t> ConfigManager::GetTasksByGroup(int32_t group) {
    std::vector<int32_t> ids;
    for (const auto& [key, row] : rowsOf<ConfigTask>()) {
        if (row->groupId == group) ids.push_back(row->id);
    }
    return ids;
}

std::vector<int32_t> ConfigManager::GetTaskGroups() {
    std::vector<int32_t> groups;
    for (const auto& [key, row] : rowsOf<ConfigTask>()) {
        // Keeps each group once, in order of first appearance: rows of groups 2, 1, 2, 3 give 2,
        // 1, 3.
        if (std::find(groups.begin(), groups.end(), row->groupId) == groups.end()) groups.push_back(row->groupId);
    }
    return groups;
}

// Tells two cases apart: nullopt when the table has no rows, an empty list when it has rows but
// none in this group. T needs the fields levelgroup and level.
template <class T>
std::optional<std::vector<int32_t>> ConfigManager::levelsOfGroup(int32_t group) {
    const auto& rows = rowsOf<T>();
    if (rows.empty()) return std::nullopt;
    std::vector<int32_t> levels;
    for (const auto& [key, row] : rows) {
        if (row->levelgroup == group) levels.push_back(row->level);
    }
    return levels;
}

std::optional<std::vector<int32_t>> ConfigManager::GetHardLevelByGroup(int32_t group) {
    return levelsOfGroup<ConfigHardlevel>(group);
}

std::optional<std::vector<int32_t>> ConfigManager::GetSheepLevelByGroup(int32_t group) {
    return levelsOfGroup<ConfigSheeplevel>(group);
}

// Finds the row at a zero-based position within its group, counting in table order. For rows of
// groups 1, 2, 1, group 1 at position 1 is the third row. A negative position or one past the
// group's end gives null.
ConfigHardlevel::Row ConfigManager::GetHardLevelByGroup(int32_t group, int32_t position) {
    if (position < 0) return nullptr;
    int32_t seen = 0;
    for (const auto& [key, row] : rowsOf<ConfigHardlevel>()) {
        if (row->levelgroup != group) continue;
        if (seen == position) return row;
        ++seen;
    }
    return nullptr;
}

}  // namespace game
