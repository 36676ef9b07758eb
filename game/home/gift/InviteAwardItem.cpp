/*
 * Shows one invitation milestone and lets the player claim it. InitAward fills the cell from a
 * config row and the friend count, then decides whether it can be claimed; only then do the glow
 * and the wobble run. A click hands the award over, records the milestone and puts the cell in its
 * claimed look without waiting for another InitAward.
 */
#include "game/home/gift/InviteAwardItem.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/home/common/HomeUi.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {

void InviteAwardItem::ReadFields(const engine::FieldReader& f) {
    imgIcon = HomeUi::Comp<engine::ui::Image>(f, "imgIcon");
    txtNum = HomeUi::Comp<engine::ui::Text>(f, "txtNum");
    txtInviteNum = HomeUi::Comp<engine::ui::Text>(f, "txtInviteNum");
    imageLight = HomeUi::Comp<engine::ui::Image>(f, "imageLight");
    button = f.Object("button");
    goHasReceive = f.Object("goHasReceive");
}

void InviteAwardItem::Awake() {
    HomeUi::OnClick(button.get(), this, [this] { OnReceiveAward(); });
}

void InviteAwardItem::InitAward(int count, const std::vector<int>& row) {
    // A row without both the friend count and the award id leaves the cell as it was.
    if (row.size() < 2) return;
    const int need = row[0];
    _award = GameHelper::GetInviteAwardData(row[1]);
    if (imgIcon) {
        GameHelper::LoadImage(imgIcon.get(), _award.icon, true);
        // Awards of type 10 are drawn at twice the scale of the others.
        const float s = _award.type == 10 ? 0.6f : 0.3f;
        imgIcon->transform().setLocalScale({s, s, 1.f});
    }
    HomeUi::SetText(txtNum.get(), engine::FormatText("x{0}", {std::to_string(_award.num)}));
    HomeUi::SetText(txtInviteNum.get(), engine::FormatText("{0}人", {std::to_string(need)}));
    // The milestone is identified by the friends it needs, not by its position. The same number is
    // looked up in the claimed record and passed on when claiming, so changing it in the config
    // detaches earlier claims.
    _numIdx = need;
    const auto& record = UserModel::Ins().inviteAwardRecord();
    const bool claimed = std::find(record.begin(), record.end(), need) != record.end();
    HomeUi::Show(goHasReceive.get(), claimed);
    // The dialog reuses its cells and calls InitAward on them again, so tweens of the previous
    // round are ended before new ones may start.
    StopAnimations();
    // With 5 friends and a need of 3 the award can be claimed unless 3 is in the record; with 2
    // friends it cannot.
    if (count < need || claimed) {
        HomeUi::Show(imageLight.get(), false);
        _canReceive = false;
        return;
    }
    _canReceive = true;
    HomeUi::Show(imageLight.get(), true);
    StartAnimations();
}

void InviteAwardItem::StartAnimations() {
    if (imageLight) {
        auto glow = engine::Tweens::NewSequence();
        engine::Ref<engine::ui::Image> light(imageLight.get());
        auto fade = [light](float to) {
            return engine::Tweens::To<float>([light] { return light ? light->color().a : 1.f; },
                                             [light](const float& a) {
                                                 if (!light) return;
                                                 auto c = light->color();
                                                 c.a = a;
                                                 light->setColor(c);
                                             },
                                             to, 0.8f);
        };
        // Fades out and back in, 0.8 seconds each way, and repeats without end until
        // StopAnimations kills it.
        glow->Append(fade(0.f))->Append(fade(1.f))->SetLoops(-1);
        glow->SetTarget(imageLight->gameObject());
        _lightTween = glow;
    }
    if (button) {
        auto wobble = engine::Tweens::NewSequence();
        engine::GameObject* b = button.get();
        // One round takes 0.7 seconds: two slow swings, two quick ones, then back to 0 so that the
        // next round starts upright.
        for (auto [angle, time] :
             {std::pair{-8.f, 0.2f}, {8.f, 0.2f}, {-8.f, 0.1f}, {8.f, 0.1f}, {0.f, 0.1f}})
            wobble->Append(engine::Tweens::LocalRotate(b, {0.f, 0.f, angle}, time));
        wobble->SetLoops(-1);
        _buttonTween = wobble;
    }
}

void InviteAwardItem::StopAnimations() {
    if (_lightTween) _lightTween->Kill();
    if (_buttonTween) _buttonTween->Kill();
    _lightTween.reset();
    _buttonTween.reset();
    // Killing the wobble can leave the button at a slant, so the angle is set back.
    if (button) button->transform().setLocalEulerAngles({0.f, 0.f, 0.f});
}

void InviteAwardItem::OnReceiveAward() {
    if (!_canReceive) return;
    std::vector<int32_t> ids;
    std::vector<int32_t> nums;
    // Type 10 is a bundle: its paramList holds the ids, each granted once, and a missing list
    // gives none. Other types grant _award.num of the single id.
    if (_award.type == 10) {
        ids = _award.paramList.value_or(std::vector<int32_t>{});
        nums.assign(ids.size(), 1);
    } else {
        ids = {_award.id};
        nums = {_award.num};
    }
    GameHelper::ShowAwardDialog(ids, nullptr);
    UserModel::Ins().ReceiveInviteAward(_numIdx, ids, nums);
    // Blocks a second click on the same cell.
    _canReceive = false;
    HomeUi::Show(goHasReceive.get(), true);
    HomeUi::Show(imageLight.get(), false);
    StopAnimations();
    ReportManager::Ins().ReportEvent("invite_done", engine::Json{{"num", _numIdx}});
}

VANDRA_REGISTER_COMPONENT(InviteAwardItem, "InviteAwardItem")

}  // namespace game
