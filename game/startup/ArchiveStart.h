#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "game/player/model/UserModel.h"

namespace game {

// Which record the player plays on when the record lives in the server's archive as well as on the
// device: the newer one by its save stamp, the archive's "_saveTime" against the local stamp that every
// local write refreshes. The loser is brought up to date, so a save that never reached the server is
// not lost at the next start, and the local store always holds the record played on.
class ArchiveStart {
  public:
    static inline const std::string kLocalStampKey = "archive_save_time";
    static inline const std::string kArchiveStampKey = "_saveTime";
    static constexpr double kWaitSeconds = 15.0;

    // The local save stamp (epoch ms; 0 for none).
    static int64_t LocalStamp();
    // Picks the record for InitData from the archive's game section and the local store, and writes the
    // local store (archive won) or the archive (local won).
    static UserModel::StoreDict Merge(const engine::Json& archive);
};

}  // namespace game
