#pragma once
#include <string>
#include <vector>

namespace engine {

struct DesktopMakerSdkSettings {
    // What "getSdkConfig" answers: the SDK settings text (empty for none).
    std::string settingsText;
    // Where the device id and the SDK's files live (DATA_DIR); empty keeps nothing on disk.
    std::string dataDir;
    bool privacyAgrees = true;
    int canvasWidth = 750;
    int canvasHeight = 1334;
};

// The maker's Android SDK on the desktop, as the class "com.tavik.sdk.TavikSdk" with its builders and the
// engine player's current activity. It answers listeners at once on the calling thread (they hand over to
// the main thread themselves): privacy agrees or refuses as set, a login answers "device" with a device id
// kept in DATA_DIR/sdk/device_id (readable by the user only), dialogs confirm, the store and the rating
// succeed, vibrations are logged.
class DesktopMakerSdk {
  public:
    static constexpr const char* kSdkVersion = "1.3.0";

    explicit DesktopMakerSdk(DesktopMakerSdkSettings settings);
    ~DesktopMakerSdk();
    DesktopMakerSdk(const DesktopMakerSdk&) = delete;
    DesktopMakerSdk& operator=(const DesktopMakerSdk&) = delete;

    // The device id, made and stored on first use.
    std::string DeviceId();
    std::string UserDataPath() const;

  private:
    DesktopMakerSdkSettings settings_;
    std::vector<int> tokens_;
};

}  // namespace engine
