/*
 * Works out one entry's dot according to redDotType and passes each decision through SetDot, which
 * switches the object and tells the drawer. The first decision is made in Start, later ones when
 * UpdateGiftPackRedDot names the same type. The collect and game-club cases read the player's
 * record at once, while the invite case waits for a server reply.
 */
#include "game/home/gift/GiftPacksRedDot.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/home/gift/InviteFriendVo.h"
#include "game/player/model/UserModel.h"
#include "sdk/facade/Tavik.h"

namespace game {

void GiftPacksRedDot::ReadFields(const engine::FieldReader& f) {
    redDotType = static_cast<GiftPackRedDotType>(f.Get<int>("redDotType", static_cast<int>(redDotType)));
}

void GiftPacksRedDot::Start() {
    EventMng::addEventListener(EventCode::UpdateGiftPackRedDot,
                               EventListenerDelegate(this, &GiftPacksRedDot::OnUpdateRedDot));
    listening_ = true;
    UpdateRedDot();
}

void GiftPacksRedDot::OnDestroy() {
    // An object destroyed before its Start ran has no listener to remove.
    if (listening_)
        EventMng::removeEventListener(EventCode::UpdateGiftPackRedDot,
                                      EventListenerDelegate(this, &GiftPacksRedDot::OnUpdateRedDot));
}

void GiftPacksRedDot::OnUpdateRedDot(const EventStruct& evt) {
    const auto* type = evt.TargetAs<GiftPackRedDotType>();
    // A target of another type reads as null and is ignored. Comparing the type also keeps a
    // change to the collect dot from sending the invitation request again.
    if (type && *type == redDotType) UpdateRedDot();
}

void GiftPacksRedDot::SetDot(bool on) {
    // The object is switched before the event goes out because the drawer reads the active state
    // of its entries when it hears the event. The event is sent even when the state did not
    // change, since the drawer counts the reports.
    gameObject()->SetActive(on);
    EventMng::dispatchEvent(EventCode::MainGiftPackRedDot);
}

bool GiftPacksRedDot::InviteDotFor(const std::string& reply) {
    if (reply.empty()) return false;
    std::string error;
    auto count = InviteFriendVo::CountOf(reply, error);
    if (!count) {
        engine::Log::Error("邀请好友数据解析失败: " + error);
        return false;
    }
    auto pub = ConfigManager::Ins().publicData();
    if (!pub) return false;
    // With milestones at 1, 3 and 5 friends, a record of {1} and 3 friends, milestone 3 is reached
    // and unclaimed, so the dot is on; with {1, 3} recorded it is off.
    return InviteFriendVo::HasClaimable(pub->inviteAward, UserModel::Ins().inviteAwardRecord(), *count);
}

void GiftPacksRedDot::UpdateRedDot() {
    UserModel& um = UserModel::Ins();
    switch (redDotType) {
        case GiftPackRedDotType::gameClub:
            // Otherwise the platform's game-club data would answer; this platform has none.
            if (um.gameClubAward() == 1 || um.isGameClubFirst() == 1) SetDot(false);
            break;
        case GiftPackRedDotType::collect:
            SetDot(um.giftPacksFirst() == 1);
            break;
        case GiftPackRedDotType::inviteFriend: {
            tavik::InnerRequestParam param;
            param.router = "inviter/getList";
            // The reply may come after the home screen is gone, so both callbacks test the Ref
            // before they touch the dot.
            engine::Ref<GiftPacksRedDot> self(this);
            param.success = [self](const std::string& reply) {
                if (self) self->SetDot(InviteDotFor(reply));
            };
            param.fail = [self](const tavik::ErrorInfo& error) {
                // The home screen asks at every start; without the SDK this is the normal answer.
                engine::Log::Warning(engine::FormatText("邀请好友列表获取失败:{0}", {error.ToString()}));
                if (self) self->SetDot(false);
            };
            tavik::Tavik::InnerRequest(param);
            break;
        }
        default:
            break;
    }
}

VANDRA_REGISTER_COMPONENT(GiftPacksRedDot, "GiftPacksRedDot")

}  // namespace game
