/*
 * Fills the card from the player record, the login data and the config tables each time it is
 * shown. onShow dresses the figure, hands the head block and the counters to two helpers, then
 * derives the rank tier from the level. The owned counts are worked out afresh by walking whole
 * tables, so no total is kept here that could go stale.
 */
#include "game/home/dialogs/PlayerCardDialog.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/UiFields.h"
#include "game/home/figure/ClothFigureShow.h"
#include "game/home/widgets/PlayerHeadInfo.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"
#include "game/startup/Load.h"

namespace game {
namespace {

// 个 is a Chinese counter word: 12 becomes "12个".
std::string Count(int32_t n) { return engine::FormatText("{0}个", {std::to_string(n)}); }

// Counts table rows, not pieces: holding three of one item adds 1, and a held item without a row
// adds nothing. The id functor picks the item id out of a row, since each table names that field
// differently.
template <class RowMap, class Id>
int32_t Owned(const RowMap& rows, Id id) {
    int32_t n = 0;
    for (const auto& [key, row] : rows)
        if (row && UserModel::Ins().getItem(id(*row)) > 0) ++n;
    return n;
}

}  // namespace

void PlayerCardDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    figureGraphic = UiFields::Comp<ClothFigureShow>(f, "figureGraphic");
    registerTxt = UiFields::Comp<engine::ui::Text>(f, "registerTxt");
    nameTxt = UiFields::Comp<engine::ui::Text>(f, "nameTxt");
    headIcon = UiFields::Comp<engine::ui::Image>(f, "headIcon");
    infoBtn = UiFields::Obj(f, "infoBtn");
    eNumTxt = UiFields::Comp<engine::ui::Text>(f, "eNumTxt");
    goldNumTxt = UiFields::Comp<engine::ui::Text>(f, "goldNumTxt");
    skinNumTxt = UiFields::Comp<engine::ui::Text>(f, "skinNumTxt");
    traillingNumTxt = UiFields::Comp<engine::ui::Text>(f, "traillingNumTxt");
    clothNumTxt = UiFields::Comp<engine::ui::Text>(f, "clothNumTxt");
    duanTxt = UiFields::Comp<engine::ui::Text>(f, "duanTxt");
    duanIcon = UiFields::Comp<engine::ui::Image>(f, "duanIcon");
    UiFields::BindButtons(f, this, {{"hide", [this] { hide(); }}});
}

void PlayerCardDialog::onShow(std::any /*parameters*/) {
    // The card takes no parameters, so the base gets an empty value whatever the caller passed.
    BaseView::onShow(std::any());
    // initClothes adds no default pieces, unlike wearClothes: a slot group without an id in this
    // list keeps what it showed before.
    if (figureGraphic) figureGraphic->initClothes(UserModel::Ins().clothes());
    SetHeadInfo();
    SetRightInfo();
    // One tier feeds both the name and the icon, so the two cannot disagree.
    const int32_t tier = GameHelper::getDuan(UserModel::Ins().level());
    if (duanTxt) {
        // A tier without a row clears the text, so a name from an earlier showing does not stay.
        auto row = ConfigManager::Ins().GetRankConfigById(tier);
        duanTxt->setText(row ? row->name : "");
    }
    GameHelper::LoadImage(duanIcon.get(),
                          engine::FormatText("Assets/Res/rankDuan/{0}.png", {std::to_string(tier)}), true);
    ReportManager::Ins().check_dailog_ui("check_card");
}

void PlayerCardDialog::SetHeadInfo() {
    const auto& login = Load::loginData;
    // Login data may be absent, hence the null test first; then, or with an empty nickname, the
    // player is shown as "我" ("me").
    if (nameTxt) nameTxt->setText(login && !login->nickname.empty() ? login->nickname : "我");
    if (login && !login->avatar.empty())
        GameHelper::LoadAvatar(headIcon.get(), login->avatar);
    else
        GameHelper::LoadImage(
            headIcon.get(),
            engine::FormatText("Assets/Res/head/{0}.png", {std::to_string(PlayerHeadInfo::kDefaultHead)}),
            false);
}

void PlayerCardDialog::SetRightInfo() {
    const auto& career = UserModel::Ins().careerData();
    // This counter goes through FormatNumber and takes 只, the counter word for animals; the ones
    // below print the plain number with 个.
    if (eNumTxt) eNumTxt->setText(GameHelper::FormatNumber(career.moveOutCount) + "只");
    if (goldNumTxt) goldNumTxt->setText(Count(career.coinCount));
    if (skinNumTxt) skinNumTxt->setText(Count(GetAnimalNum()));
    if (traillingNumTxt) traillingNumTxt->setText(Count(GetTraillingNum()));
    if (clothNumTxt) clothNumTxt->setText(Count(GetClothesNum()));
}

int32_t PlayerCardDialog::GetAnimalNum() {
    return Owned(ConfigManager::Ins().GetAnimalConfig(), [](const auto& r) { return r.animalId; });
}

int32_t PlayerCardDialog::GetTraillingNum() {
    return Owned(ConfigManager::Ins().GetTrailingConfig(), [](const auto& r) { return r.trailingId; });
}

int32_t PlayerCardDialog::GetClothesNum() {
    // Base clothes mean nothing worn on a part: they are not counted.
    auto table = ConfigManager::Ins().getConfig<ConfigClothes>();
    if (!table) return 0;
    int32_t n = 0;
    // Owned has no row filter, so its count is written out here with the extra test on isBasic.
    for (const auto& [key, row] : table->data())
        if (row && row->isBasic != 1 && UserModel::Ins().getItem(row->clothesId) > 0) ++n;
    return n;
}

VANDRA_REGISTER_COMPONENT(PlayerCardDialog, "PlayerCardDialog")

}  // namespace game
