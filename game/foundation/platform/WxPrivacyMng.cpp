/*
 * Stubs out the platform's privacy and game-club calls, dropping their callbacks uncalled, and
 * keeps the player's name and picture up to date. updateUserInfo writes to the login record first,
 * then reports, then dispatches, so a listener reading the record finds the new values.
 */
#include "game/foundation/platform/WxPrivacyMng.h"

#include "engine/core/Log.h"
#include "engine/tasks/TaskSource.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "sdk/facade/SdkRecords.h"
#include "sdk/facade/Tavik.h"

namespace game {

WxPrivacyMng& WxPrivacyMng::Instance() {
    static WxPrivacyMng instance;  // made once, thread-safe
    return instance;
}

void WxPrivacyMng::CheckGameClubAuthorize(std::function<void(bool)> /*callback*/) {
    engine::Log::Info("CheckGameClubAuthorize================");
}

void WxPrivacyMng::RequirePrivacyAuthorize(std::function<void(bool)> /*callback*/, bool /*isOpen*/) {}
void WxPrivacyMng::RequirePrivacyAuthorize(std::function<void(bool)> /*callback*/) {}

engine::Task<std::shared_ptr<GameClubData>> WxPrivacyMng::GetGameClubDataAsync() {
    engine::TaskSource<std::shared_ptr<GameClubData>> source;
    // Resolved before the task is handed out; the awaiting caller receives a null pointer as its
    // value and has to test it.
    source.Resolve(nullptr);
    return source.task();
}

void WxPrivacyMng::GetGameClubSetting(std::function<void(bool)> /*callback*/) {}
void WxPrivacyMng::GetUserInfoSetting(std::function<void(const std::any&)> /*callback*/) {}
void WxPrivacyMng::GetFriendScopeSetting(std::function<void(int32_t)> /*callback*/) {}
void WxPrivacyMng::OpenSetting() {}

void WxPrivacyMng::updateUserInfo(const std::string& nickname, const std::string& avatarUrl) {
    // Calling an empty std::function throws, so loginRecord is tested before use.
    tavik::LoginData* record = loginRecord ? loginRecord() : nullptr;
    if (!record) return;
    // Skips only when both fields match; a change to one still sends both.
    if (record->nickname == nickname && record->avatar == avatarUrl) return;
    record->nickname = nickname;
    record->avatar = avatarUrl;
    tavik::Tavik::ReportUserInfo(tavik::UserInfoType::SET, {{"nickname", nickname}, {"avatar", avatarUrl}});
    EventMng::dispatchEvent(EventCode::UpdateUserInfo);
}

}  // namespace game
