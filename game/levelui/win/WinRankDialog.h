#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Rect.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/foundation/config/ConfigRank.h"
#include "game/foundation/view/BaseView.h"
#include "game/levelui/win/WinRankData.h"

namespace game {

class WinRankItem;

// The main mode's win screen: the level's coins, the levels left to the next tier, a burst of particles,
// and a ranking of twenty made up on the device around the player, who climbs by the rise the level screen
// promised. Its next button starts the next level, or leads home when this win opened the daily
// challenge with its guide on. Opened outside a level it shows the ranking around the stored rank as it
// stands: no coins, no climb, nothing stored.
class WinRankDialog : public BaseView {
public:
    static constexpr int kRows = 20;
    static constexpr int kMyIdx = 3;
    static constexpr int kShownRows = 5;

    engine::Ref<engine::ui::Text> tipLab;
    engine::Ref<engine::ui::Image> duanIcon;
    engine::Ref<engine::ui::Text> goldLab;
    std::vector<engine::Ref<engine::GameObject>> particles;
    engine::Ref<engine::ui::ScrollRect> scroll;
    engine::Ref<WinRankItem> myItem;
    std::vector<std::string> _rankNames;
    ConfigRank::RowMap _rankConfs;
    int32_t playerNum = 10000;
    engine::ui::Rect itemRect;
    float spacing = 5.f;
    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> imgNextLv;
    engine::Ref<engine::GameObject> imgBackHome;

    void onShow(std::any params) override;
    void onBackBtn();
    void onNextBtn();
    engine::Vec3 getItemPos(int idx) const;

    // The twenty rows around a player now at newRank whose next level is `level`, with names drawn from
    // the list given; the player's row is row 3.
    static std::vector<WinRankData> BuildRows(int32_t newRank, int32_t level, std::vector<std::string> names);
    // Whether the ranking has run to its end (tests, dumps).
    bool rankingDone() const { return rankingDone_; }

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

protected:
    void Awake() override;

private:
    void ShowCoins();
    void ShowTierTip();
    void PlayParticles();
    void CheckChallengeOpen();
    static engine::Task<void> Ranking(engine::Ref<WinRankDialog> self);
    float RowHeight() const { return itemRect.height; }

    std::string namesAddress_;
    bool rankingDone_ = false;
    // Opened by a won level (in the level's scene), not by the home screen's ranking button.
    bool afterWin_ = false;
};

}  // namespace game
