/*
 * Fills one shop cell from a config row and its bought count, then turns a tap into a purchase.
 * SetData settles the limit badge, the sold-out look, the price and canBuy in that order. ClickBuy
 * relies on that stored canBuy, while ClickVideo waits for the ad's result; both end in
 * BuySuccess, which asks UserModel to buy and sends ChallengeShopBuy on success.
 */
#include "game/home/shop/ChallengeShopItem.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/platform/AdManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UiFields.h"
#include "game/foundation/widget/CustomImage.h"
#include "game/player/model/UserModel.h"

namespace game {

namespace {
// A limitNum of 999 or more means no limit: the badge is hidden and the row cannot sell out.
constexpr int32_t kUnlimited = 999;
const char* const kVideoPlacement = "挑战商店视频购买";

// Takes 0xRRGGBB and gives opaque 0 to 1 channels: 0xCD6C30 becomes about 0.80, 0.42, 0.19.
engine::Vec4 Hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
            static_cast<float>(rgb & 0xFF) / 255.f, 1.f};
}

void ShowText(const engine::Ref<engine::ui::Text>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

void ChallengeShopItem::ScrollCellIndex(int index, const ConfigShop::Row& row, int32_t bought) {
    SetData(index, row, bought);
}

// A null row leaves the widgets as they were, but canBuy is already false and BuySuccess stops on
// the empty row.
void ChallengeShopItem::SetData(int index, const ConfigShop::Row& row, int32_t bought) {
    cfgShop_ = row;
    index_ = index;
    canBuy = false;
    if (!row) return;
    const bool limitTime = !row->limitTime.empty();
    UiFields::Show(objLimitTime, limitTime);
    UiFields::Show(objLimitNum, row->limitNum < kUnlimited);
    bool soldOut = false;
    if (row->limitNum < kUnlimited) {
        // The first number is what is left: limit 5 with 2 bought reads 3/5, and at 5 bought the
        // row is sold out.
        if (txtLimitNum)
            txtLimitNum->setText("限购\n" + std::to_string(row->limitNum - bought) + "/" +
                                 std::to_string(row->limitNum));
        soldOut = bought >= row->limitNum;
    }
    if (objLimitNum)
        if (auto* rect = objLimitNum->GetComponent<engine::ui::RectTransform>())
            rect->setAnchoredPosition(limitTime ? engine::Vec2(65.f, 30.f) : engine::Vec2(51.f, 75.f));

    // A first price entry of 1 means the row is paid by video; otherwise the second entry is the
    // coin cost, taken as 0 when absent.
    const bool video = !row->price.empty() && row->price[0] == 1;
    SetSoldOut(video, soldOut);
    if (txtNum) txtNum->setText("x1");
    if (!video) {
        const int32_t price = row->price.size() > 1 ? row->price[1] : 0;
        // Affordability is fixed here, so a cell must be filled again after the coin balance
        // changes. A video row skips this and keeps canBuy false.
        canBuy = UserModel::Ins().challengeCoin() >= price;
        if (txtPrice) txtPrice->setText(canBuy ? std::to_string(price) : "");
        if (txtUnable) txtUnable->setText(canBuy ? "" : std::to_string(price));
        ShowText(txtPrice, canBuy);
        ShowText(txtUnable, !canBuy);
    }

    const AwardData award = GameHelper::getAwardData(row->param);
    if (imgIcon) {
        const bool prop = std::find(probList.begin(), probList.end(), award.type) != probList.end();
        const float s = prop ? 0.5f : 0.55f;
        imgIcon->transform().setLocalScale({s, s, 1.f});
        GameHelper::LoadImage(imgIcon.get(), award.icon, true);
    }
    if (txtName) txtName->setText(award.name);
}

// Exactly one of the three buttons is asked to show: sold out wins over both ways of paying.
void ChallengeShopItem::SetSoldOut(bool isVideo, bool soldOut) {
    if (imgBg) imgBg->setIsGray(soldOut);
    UiFields::Show(btnBuy, !soldOut && !isVideo);
    UiFields::Show(btnVideo, !soldOut && isVideo);
    UiFields::Show(btnSoldOut, soldOut);
    if (txtName) txtName->setColor(Hex(soldOut ? 0x828282 : 0xCD6C30));
    if (txtNum) txtNum->setColor(Hex(soldOut ? 0xABABAB : 0xEC9E42));
}

void ChallengeShopItem::ClickBuy() {
    if (canBuy) {
        BuySuccess();
    } else if (UIManager* ui = UIManager::Instance()) {
        ui->ShowMsg("挑战币不足");
    }
}

void ChallengeShopItem::ClickVideo() {
    AdManager::Ins().ShowAd(kVideoPlacement, 0, [self = engine::Ref<ChallengeShopItem>(this)](bool success) {
        if (success && self) self->BuySuccess();
    });
}

// Shared end of both ways of paying. The badge's visibility tells the model whether the row is
// limited, so it must still match what SetData set. A refused purchase is logged and sends no
// event.
void ChallengeShopItem::BuySuccess() {
    if (!cfgShop_) return;
    if (!UserModel::Ins().ChallengeShopBuy(*cfgShop_, UiFields::Shown(objLimitNum))) {
        engine::Log::Warning("挑战商店购买未成功: " + std::to_string(cfgShop_->id));
        return;
    }
    EventMng::dispatchEvent(EventCode::ChallengeShopBuy);
}

void ChallengeShopItem::ReadFields(const engine::FieldReader& f) {
    imgBg = UiFields::Comp<CustomImage>(f, "imgBg");
    imgIcon = UiFields::Comp<engine::ui::Image>(f, "imgIcon");
    txtName = UiFields::Comp<engine::ui::Text>(f, "txtName");
    txtNum = UiFields::Comp<engine::ui::Text>(f, "txtNum");
    txtPrice = UiFields::Comp<engine::ui::Text>(f, "txtPrice");
    txtUnable = UiFields::Comp<engine::ui::Text>(f, "txtUnable");
    txtLimitNum = UiFields::Comp<engine::ui::Text>(f, "txtLimitNum");
    objLimitTime = UiFields::Obj(f, "objLimitTime");
    objLimitNum = UiFields::Obj(f, "objLimitNum");
    btnBuy = UiFields::Obj(f, "btnBuy");
    btnVideo = UiFields::Obj(f, "btnVideo");
    btnSoldOut = UiFields::Obj(f, "btnSoldOut");
    UiFields::BindButtons(f, this,
                          {{"ClickBuy", [this] { ClickBuy(); }}, {"ClickVideo", [this] { ClickVideo(); }}});
}

VANDRA_REGISTER_COMPONENT(ChallengeShopItem, "ChallengeShopItem")

}  // namespace game
