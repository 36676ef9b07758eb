// The player record's entry of the store, as a hand-edited or damaged save could hold it: loaded into
// the store and read into the player record (with the start-up catch-up, which saves what it settles).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/model/UserModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        engine::Log::SetConsole(false);
        engine::WallClock::Set(std::make_shared<engine::FixedClock>(int64_t{1798279200} * 1000));
        // The shipped tables, so the catch-up of level awards has rows to pay.
        game::ConfigManager::Ins().LoadAll(std::string(VANDRA_CONTENT_DIR) + "/Assets/Config");
        return true;
    }();
    (void)once;
    auto prefs = std::make_shared<engine::MemoryPreferences>();
    prefs->SetString(game::DataManager::SAVE_KEY, std::string(reinterpret_cast<const char*>(data), size));
    engine::Preferences::Set(prefs);
    game::DataManager::ResetInstance();
    game::UserModel::ResetInstance();
    game::UserModel::Ins().InitData(game::DataManager::Instance().GetAllData());
    game::UserModel::ResetInstance();
    game::DataManager::ResetInstance();
    return 0;
}
