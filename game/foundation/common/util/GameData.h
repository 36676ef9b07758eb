#pragma once
#include <memory>
#include <string>

#include "game/foundation/common/util/SceneType.h"

namespace game {

// Records kept here are defined with the configuration loader and the platform layer; only the holder
// lives here, so this module does not depend on them.
struct ShareConfig;
struct AdConfig;
struct SystemInfo;

// Process-wide settings.
struct GameData {
    static inline SceneType sceneType = SceneType::Game;
    // All player data lives in the local store.
    static inline bool isLocal = true;
    static inline std::string version = "1.0.1";
    // Set once by the configuration loader when it meets the "share" file; none until then.
    static inline std::shared_ptr<const ShareConfig> shareConfig;
    static inline std::shared_ptr<const AdConfig> adConfig;
    static inline std::shared_ptr<const SystemInfo> systemInfo;
};

}  // namespace game
