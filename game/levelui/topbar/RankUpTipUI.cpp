/*
 * Chooses between two promises for winning the level: a new tier if the next level reaches one,
 * otherwise a number of places. The number lives in a static field shared by all instances, where
 * a negative value means none is held and the next request draws one.
 */
#include "game/levelui/topbar/RankUpTipUI.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/levelui/common/UiBadge.h"
#include "game/levelui/common/UiFields.h"
#include "game/player/model/UserModel.h"

namespace game {
namespace {

// The held rise belongs to the run; an engine reset (a new run in tests) forgets it.
void EnsureResetHandler() {
    // A function-local static is initialised once, so repeated calls still add a single handler.
    static const bool installed = [] {
        engine::Engine::AddResetHandler([] { RankUpTipUI::setUpRank(-1); });
        return true;
    }();
    (void)installed;
}

}  // namespace

// Rank 1000 draws from 20 to 50. Rank 30 draws 0 or 1 and 0 is lifted to 1. The rise stays below
// the base, so subtracting it never goes past rank 1.
int32_t RankUpTipUI::Draw(int32_t rank) {
    const int32_t base = rank > 0 ? rank : 10000;
    if (base == 1) return 0;
    const int32_t b = engine::Random::Range(base / 50, base / 20 + 1);
    return b < 1 ? 1 : b;
}

void RankUpTipUI::setUpRank(int32_t v) {
    EnsureResetHandler();
    _upRank = v;
}

int32_t RankUpTipUI::upRank() {
    EnsureResetHandler();
    // 0 is a held value, the one for rank 1, so only negative values cause a draw.
    if (_upRank < 0) _upRank = Draw(UserModel::Ins().rank());
    return _upRank;
}

// Later matches overwrite earlier ones, so the rows must come in rising level order. With tiers 1,
// 2 and 3 at levels 1, 10 and 20, level 9 gives cur 1 and next 2, so tier 2 is returned; level 10
// gives 2 and 2, so none.
ConfigRank::Row RankUpTipUI::CheckNextLevelDuanUp() const {
    const int64_t level = UserModel::Ins().level();
    int32_t cur = 1;
    int32_t next = 1;
    for (const auto& [key, row] : ConfigManager::Ins().GetRankConfig()) {
        if (!row) continue;
        if (row->level <= level) cur = row->ID;
        if (row->level <= level + 1) next = row->ID;
    }
    return next > cur ? ConfigManager::Ins().GetRankConfigById(next) : nullptr;
}

void RankUpTipUI::checkUp() {
    // A tier takes precedence, and on this path no rise is drawn.
    if (auto tier = CheckNextLevelDuanUp()) {
        gameObject()->SetActive(true);
        UiFields::Show(duanCon, true);
        UiFields::Show(rankCon, false);
        if (duanIcon) {
            GameHelper::LoadImage(duanIcon.get(), "Assets/Res/rankDuan/" + std::to_string(tier->ID) + ".png", true);
            UiBadge::SetLabel(duanIcon.get(), tier->name);
        }
        return;
    }
    const int32_t r = upRank();
    if (r <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    UiFields::Show(rankCon, true);
    UiFields::Show(duanCon, false);
    if (rankLab) rankLab->setText(std::to_string(r));
}

void RankUpTipUI::ReadFields(const engine::FieldReader& f) {
    rankCon = UiFields::Obj(f, "rankCon");
    duanCon = UiFields::Obj(f, "duanCon");
    duanIcon = UiFields::Comp<engine::ui::Image>(f, "duanIcon");
    rankLab = UiFields::Comp<engine::ui::Text>(f, "rankLab");
}

VANDRA_REGISTER_COMPONENT(RankUpTipUI, "RankUpTipUI")

}  // namespace game
