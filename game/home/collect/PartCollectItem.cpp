/*
 * Shows one clothes row as a collection cell and reports taps on its egg to whoever set callback.
 * SetData binds the row and draws the fixed parts, then RefreshState draws what depends on the
 * player record and can be called again alone after that record changes. The cell claims nothing
 * itself: the callback's owner does that and then starts PlayFadeOutAnimation. Cells get rebound
 * to other rows, so RefreshState also undoes a fade left over from earlier use.
 */
#include "game/home/collect/PartCollectItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/home/common/HomeUi.h"
#include "game/player/model/UserModel.h"

namespace game {

void PartCollectItem::ReadFields(const engine::FieldReader& f) {
    grayBg = f.Object("grayBg");
    lookBtn = f.Object("lookBtn");
    eggCon = f.Object("eggCon");
    iconImage = HomeUi::Comp<engine::ui::Image>(f, "iconImage");
    nameLab = HomeUi::Comp<engine::ui::Text>(f, "nameLab");
    // The current member value is passed as the fallback, so a layout without these keys keeps the
    // defaults of the header.
    shakeDuration = f.Get<float>("shakeDuration", shakeDuration);
    shakeStrength = f.Get<float>("shakeStrength", shakeStrength);
    shakeVibrato = f.Get<int>("shakeVibrato", shakeVibrato);
    shakeRandomness = f.Get<float>("shakeRandomness", shakeRandomness);
}

void PartCollectItem::Awake() {
    HomeUi::OnClick(eggCon.get(), this, [this] { OnClickReceive(); });
    HomeUi::OnClick(lookBtn.get(), this, [this] { onLookBtn(); });
}

void PartCollectItem::SetData(const ConfigClothes::Row& row) {
    // Stored even when null, so that RefreshState and onLookBtn do nothing on an unbound cell.
    config = row;
    if (!row) return;
    HomeUi::SetText(nameLab.get(), row->name);
    // A basic piece of a null basic type is shown with the shared picture 101, as in the dress-up
    // list.
    const int32_t picture =
        row->isBasic != 0 && GameHelper::IsClothNullBasicType(row->part) ? 101 : row->clothesId;
    GameHelper::LoadImage(iconImage.get(),
                          engine::FormatText("{0}/{1}.png", {"Assets/Res/clothes", std::to_string(picture)}),
                          false);
    RefreshState();
}

void PartCollectItem::RefreshState() {
    if (!config) return;
    // State 0 is not owned, 1 has eggs waiting; any other value shows neither button nor egg and a
    // full-strength icon.
    const int32_t state = UserModel::Ins().GetCollectPartState(config->clothesId);
    HomeUi::Show(lookBtn.get(), state == 0);
    HomeUi::Show(grayBg.get(), state == 0);
    HomeUi::Show(eggCon.get(), state == 1);
    if (state == 1 && eggCon) {
        // A fade may still be running on this container or have left it half transparent. It is
        // stopped first, since it would otherwise overwrite the alpha set next.
        engine::Tweens::KillAll(eggCon.get());
        if (auto* group = eggCon->GetComponent<engine::ui::CanvasGroup>()) group->setAlpha(1.f);
    }
    if (auto* icon = iconImage.get()) {
        auto c = icon->color();
        c.a = state == 0 ? 0.4f : 1.f;
        icon->setColor(c);
    }
}

void PartCollectItem::OnClickReceive() {
    if (callback) callback(this);
}

void PartCollectItem::onLookBtn() {
    if (config) GameHelper::ShowPartDetailDailog(config->clothesId);
}

void PartCollectItem::PlayFadeOutAnimation(float duration, std::function<void()> done) {
    // With nothing to fade, done runs at once, before this method returns, so callers can rely on
    // it for their follow-up work.
    if (!eggCon) {
        if (done) done();
        return;
    }
    auto* group = eggCon->GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = eggCon->AddComponent<engine::ui::CanvasGroup>();
    engine::Ref<engine::ui::CanvasGroup> g(group);
    engine::Ref<engine::GameObject> con(eggCon.get());
    engine::Tweens::KillAll(eggCon.get());
    engine::Tweens::To<float>([g] { return g ? g->alpha() : 0.f; },
                              [g](const float& a) {
                                  if (g) g->setAlpha(a);
                              },
                              0.f, duration)
        ->SetTarget(eggCon.get())
        ->SetEase(engine::Ease::OutQuad)
        ->OnComplete([g, con, done = std::move(done)] {
            if (con) con->SetActive(false);
            // Alpha returns to 1 only after the container is hidden, so the egg doesn't flash, and
            // the next showing starts opaque.
            if (g) g->setAlpha(1.f);
            if (done) done();
        });
}

VANDRA_REGISTER_COMPONENT(PartCollectItem, "PartCollectItem")

}  // namespace game
