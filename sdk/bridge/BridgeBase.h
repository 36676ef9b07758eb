#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "sdk/bridge/BridgeRecords.h"
#include "sdk/bridge/FileSystemManager.h"
#include "sdk/core/Env.h"
#include "sdk/core/Logger.h"
#include "sdk/core/SafeJson.h"

namespace tavik {

// The SDK's platform services. Storage keeps the JSON text of each value in the engine's preferences.
// Analytics, ads and purchases add their operations in their own modules.
class BridgeBase {
  public:
    virtual ~BridgeBase() = default;

    ENV env;

    virtual void VibrateShort(const std::optional<VibrateShortParam>& param) = 0;
    virtual void VibrateLong(const std::optional<VibrateLongParam>& param) = 0;
    virtual engine::Json InitENV() = 0;
    virtual void Init(const SdkInitParam& param) = 0;
    virtual void ShowPrivacyPolicyDialog(const PolicyParam& param) = 0;
    virtual bool GetFont(const std::function<void(const std::string&)>& action) = 0;
    virtual std::string GetChannel() = 0;
    virtual SystemInfo GetSystemInfoSync() = 0;
    virtual LaunchOptions GetLaunchOptionsSync() = 0;
    virtual AccountInfo GetAccountInfoSync() = 0;
    virtual void ShowModal(const ShowModalParam& param) = 0;
    virtual void AppReview(const std::optional<AppReviewParam>& param) = 0;
    virtual void GotoStore(const GotoStoreParam& param) = 0;
    virtual void Log(const std::string& msg) = 0;
    virtual void Login(const LoginParam& param) = 0;
    virtual FileSystemManager& GetFileSystemManager();

    // The JSON text of the value under key.
    template <class T>
    void SetStorageSync(const std::string& key, const T& value) {
        SetStorageText(key, engine::Json(value).dump(-1, ' ', false, engine::Json::error_handler_t::replace));
    }
    // The stored value, or T's default when the key is missing; a damaged value is warned about and reads
    // as the default too, so one bad entry cannot stop the start-up.
    template <class T>
    T GetStorageSync(const std::string& key) {
        auto text = GetStorageText(key);
        if (!text || text->empty()) return T{};
        try {
            return SafeJson::Parse(*text).get<T>();
        } catch (const std::exception& e) {
            Logger::Warn("本地存储数据损坏, key= " + key + ": " + e.what());
            engine::Log::Warning("damaged SDK storage value under " + key + ", using the default");
            return T{};
        }
    }

    // True when the platform SDK's version is at least `version` (read from the system information once
    // it is known).
    bool SdkVersionSupports(const std::string& version);

    virtual void SetStorageText(const std::string& key, const std::string& text);
    virtual std::optional<std::string> GetStorageText(const std::string& key);

  protected:
    std::unique_ptr<FileSystemManager> fs_;
    std::string sdkVersion_;
};

}  // namespace tavik
