#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WallClock.h"
#include "game/foundation/common/event/EventStruct.h"
#include "game/foundation/config/ConfigShop.h"
#include "game/foundation/view/BaseView.h"

namespace engine::ui {
class Text;
}

namespace game {

class ChallengeShopScroll;

// The challenge shop: the rows on sale today (sold-out last, limited-time first), a countdown to the end of
// the first sale to end, and the cells refreshed after each purchase. Closing it brings the entry back.
class ChallengeShopDialog : public BaseView {
  public:
    static constexpr std::array<const char*, 4> SupportedDateFormats{"yyyy/MM/dd", "yyyy/M/d", "yyyy/M/dd",
                                                                     "yyyy/MM/d"};

    engine::Ref<engine::ui::Text> txtTimer;
    engine::Ref<ChallengeShopScroll> shopScroll;
    int64_t curSeconds = 0;

    // A sale date: one of the four formats exactly (after trimming); none for a blank or other text.
    static std::optional<engine::CivilDate> TryParseLimitTime(const std::string& text);
    // On sale on that local date.
    static bool IsWithinTimeRange(const ConfigShop& row, const engine::CivilDate& today);
    static bool IsSoldOut(const ConfigShop& row, const std::map<int32_t, int32_t>* record);
    // The rows on sale, not sold out first, then the running limited-time ones, then by id.
    static std::vector<ConfigShop::Row> ListRows(const std::vector<ConfigShop::Row>& rows,
                                                 const std::map<int32_t, int32_t>& record,
                                                 const engine::CivilDate& today);
    // Seconds from now to the nearest 23:59:59 local of a listed sale's last day; 0 when none.
    static int64_t CalculateRemainingSeconds(const std::vector<ConfigShop::Row>& rows, int64_t nowUtcSeconds);
    // The local calendar date of a moment.
    static engine::CivilDate LocalDate(int64_t nowUtcSeconds);

    void StartCountdown();
    void OnUpdateItem(const EventStruct& evt);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void StepCountdown();
    void StopCountdown();

    bool counting_ = false;
    double untilStep_ = 0.0;
    bool listening_ = false;
};

}  // namespace game
