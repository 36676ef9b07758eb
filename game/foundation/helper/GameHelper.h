#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/config/AwardType.h"
#include "game/foundation/config/DayTaskType.h"
#include "game/foundation/helper/AwardData.h"
#include "game/foundation/helper/ClothesType.h"

namespace engine {
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

// Game-domain helpers shared by many screens: award rows made ready for display, the common dialog openers,
// suits, daily-task and access texts, rank tiers and pictures loaded into interface images. Everything comes
// from the tables; what reads or changes the player record is PlayerHelper's. Main thread only.
class GameHelper {
  public:
    // Whether the level screen fades out at the end of a level; stays false.
    static inline bool winEndAni = false;

    // ---- awards ----

    // The display record of an award row. An id without a row gives a record with only the id (logged).
    static AwardData getAwardData(int32_t id);
    // Ids up to 1000 are award rows, larger ids gift rows shown as one clothes bundle.
    static AwardData GetInviteAwardData(int32_t id);
    static bool isPropAward(AwardType type);
    static bool isPropAward(int32_t type) { return isPropAward(static_cast<AwardType>(type)); }

    // ---- dialog openers (dialog layer, not awaited) ----

    static void ShowAwardDialog(const std::vector<int32_t>& ids, std::function<void()> callBack);
    static void ShowAwardDialog(const std::vector<AwardData>& awardDatas, std::function<void()> callBack);
    // 0 goose skins, 1 trails.
    static void OpenSkinDialog(int32_t index);
    static void ShowSuitAwardDailog(int32_t suitId);
    static void ShowPartDetailDailog(int32_t clothesId);

    // ---- suits ----

    // The suit that the worn clothes complete (the one counted first), else 0.
    static int32_t GetWearSuitId(const std::vector<int32_t>& ids);
    // Hat, cloth, shoe and bag, whose basic piece means nothing is worn there.
    static bool IsClothNullBasicType(ClothesType tp);
    static bool IsClothNullBasicType(int32_t tp) {
        return IsClothNullBasicType(static_cast<ClothesType>(tp));
    }

    // ---- texts and numbers ----

    // How a clothes part is obtained, from its access list [kind, value].
    static std::string GetPartAccessDesc(const std::vector<int32_t>& access);
    // The coloured description of a daily task in its state (0 open, 1 done, 2 claimed).
    static std::string GetDayTaskDesc(DayTaskType kind, int32_t num, int32_t state);
    static std::string GetDayTaskDesc(int32_t kind, int32_t num, int32_t state) {
        return GetDayTaskDesc(static_cast<DayTaskType>(kind), num, state);
    }
    static std::string GetDayTaskTypeName(DayTaskType kind);
    static std::string GetDayTaskTypeName(int32_t kind) {
        return GetDayTaskTypeName(static_cast<DayTaskType>(kind));
    }
    // The rank tier of a level: the ID of the last rank row, in table order, whose level it reaches; 1 when
    // none.
    static int32_t getDuan(int32_t level);
    // Hands the level and its tier to the platform's user record.
    static void setUserRecord(int32_t level);
    // "999", "1.23K", "10.0K", "1000K", "1.00M".
    static std::string FormatNumber(int32_t number);
    static bool IsApprox(float a, float b, float threshold);

    // ---- pictures and objects ----

    // Loads a packaged picture into an image; the image may be destroyed before the load ends.
    static void LoadImage(engine::ui::Image* image, const std::string& path, bool nativeSize);
    // Downloads a head picture into an image (AvatarLoader); hides the image for an empty address or a
    // download that fails or does not decode.
    static void LoadAvatar(engine::ui::Image* image, const std::string& url);
    // Destroys every child of the node, the last child first.
    static void DestroyAllChild(engine::Transform* parent);

    // Opens a view on the dialog layer with one parameter, not awaited; a view that fails to open only logs.
    static void OpenDialog(const std::string& viewName, std::any parameters);
};

}  // namespace game
