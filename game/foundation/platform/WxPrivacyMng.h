#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "game/foundation/platform/GameClubData.h"

namespace tavik {
struct LoginData;
}

namespace game {

// Privacy, game-club and user-information calls of a mini-game platform. There is no such platform here:
// every call answers nothing or none, and callbacks that would come from the platform never come.
class WxPrivacyMng {
public:
    // The login record (kept by the start-up scene); none while nobody installed it or nobody logged in.
    static inline std::function<tavik::LoginData*()> loginRecord;

    static WxPrivacyMng& Instance();

    void CheckGameClubAuthorize(std::function<void(bool)> callback);
    void RequirePrivacyAuthorize(std::function<void(bool)> callback, bool isOpen);
    void RequirePrivacyAuthorize(std::function<void(bool)> callback);
    // Completes (on a later frame, as every task) with none.
    engine::Task<std::shared_ptr<GameClubData>> GetGameClubDataAsync();
    void GetGameClubSetting(std::function<void(bool)> callback);
    void GetUserInfoSetting(std::function<void(const std::any&)> callback);
    void GetFriendScopeSetting(std::function<void(int32_t)> callback);
    void OpenSetting();
    // Stores a changed name or picture in the login record, reports it and sends "UpdateUserInfo".
    // Without a login record nothing happens.
    void updateUserInfo(const std::string& nickname, const std::string& avatarUrl);

private:
    WxPrivacyMng() = default;
};

}  // namespace game
