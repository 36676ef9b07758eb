#pragma once
#include <memory>
#include <optional>

#include "engine/host/JavaObject.h"
#include "sdk/bridge/BridgeBase.h"

namespace tavik {

// The bridge over the maker's Android SDK: static calls into "com.tavik.sdk.TavikSdk" with the current
// activity first, answers through listener proxies. A failed Java call throws engine::JavaException.
class BridgeAndroid : public BridgeBase {
  public:
    static constexpr const char* kSdkClass = "com.tavik.sdk.TavikSdk";
    static constexpr const char* kConfigBuilder = "com.tavik.sdk.TavikConfig$Builder";
    static constexpr const char* kModalBuilder = "com.tavik.sdk.modal.TavikShowModal$Builder";

    void VibrateShort(const std::optional<VibrateShortParam>& param) override;
    void VibrateLong(const std::optional<VibrateLongParam>& param) override;
    engine::Json InitENV() override;
    // Starts the maker's SDK. The privacy dialog is asked for once, by start-up, not here.
    void Init(const SdkInitParam& param) override;
    void ShowPrivacyPolicyDialog(const PolicyParam& param) override;
    bool GetFont(const std::function<void(const std::string&)>& action) override;
    std::string GetChannel() override;
    SystemInfo GetSystemInfoSync() override;
    LaunchOptions GetLaunchOptionsSync() override;
    AccountInfo GetAccountInfoSync() override;
    void ShowModal(const ShowModalParam& param) override;
    void AppReview(const std::optional<AppReviewParam>& param) override;
    void GotoStore(const GotoStoreParam& param) override;
    void Log(const std::string& msg) override;
    void Login(const LoginParam& param) override;

    static void ResetCache();

  protected:
    static engine::JavaValue CallSdk(const std::string& method, engine::JavaArgs args);
    static engine::JavaValue Activity();

    static inline std::shared_ptr<engine::JavaObject> CurrentActivityAjo;
    static inline std::optional<SystemInfo> _systemInfo;
    static inline std::optional<AccountInfo> _accountInfo;
};

}  // namespace tavik
