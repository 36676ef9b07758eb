/*
 * Plain records that carry requests into the bridge and answers back out. Callers fill the params,
 * the bridge or its listeners fill the results, and a field that nobody sets keeps the default
 * given here.
 */
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "sdk/core/Callbacks.h"
#include "sdk/core/SdkRecords.h"

namespace tavik {

struct VibrateShortParam : BaseAsyncNoneParam {
    std::optional<std::string> type;  // SdkConst; absent means "medium"
};

struct VibrateLongParam : BaseAsyncNoneParam {};

struct TavikConfig {
    // Absent is a state of its own: Init then passes a default JavaValue to the Java builder.
    std::optional<std::string> channel;
    bool debug = false;
    int32_t loggerLevel = 0;
};

struct PolicyParam {
    std::string agreementUrl;
    Action complete;
    OnFail fail;
    std::string privacyUrl;
    Action success;
};

// BridgeAndroid fills this from Java getters but does not read bluetoothEnable, locationEnabled,
// system or wifiEnable, so on that bridge they keep their defaults and say nothing about the
// device.
struct SystemInfo {
    std::string appName;
    bool bluetoothEnable = false;
    std::string brand;
    std::string language;
    bool locationEnabled = false;
    std::string model;
    std::string platform;
    int screenHeight = 0;
    int screenWidth = 0;
    // Compared with a required version by SdkVersionSupports.
    std::string SDKVersion;
    double statusBarHeight = 0;
    std::string system;
    std::string version;
    bool wifiEnable = false;
    int windowHeight = 0;
    int windowWidth = 0;
};

struct LaunchOptions {
    std::map<std::string, std::string> query;
    std::string scene;
};

struct MiniProgram {
    std::string appId;
    std::string envVersion;
    std::string version;
};

struct AccountInfo {
    std::optional<MiniProgram> miniProgram;
};

// The modal listener sets cancel to the opposite of confirm, so one of the two is true in each
// answer it gives.
struct ShowModalSuccessParam {
    bool confirm = false;
    bool cancel = false;
};

// The title, content and button texts come from ModalParam; an empty one is not sent to Java.
struct ShowModalParam : ModalParam {
    bool dismiss = true;
    OnSuccess<ShowModalSuccessParam> success;
    OnFail fail;
    OnComplete complete;
};

struct AppReviewParam {
    Action success;
    OnFail fail;
    OnComplete complete;
};

struct GotoStoreParam {
    std::string url;
    std::string package;
    std::string appId;
    Action success;
    OnFail fail;
    OnComplete complete;
};

// The login listener takes code from the Java result's getUserId and pf from its getType; it
// leaves is_old at 0.
struct LoginResult {
    std::string code;
    int32_t is_old = 0;
    std::string pf;
};

struct LoginParam {
    std::string pf;
    OnComplete complete;
    OnFail fail;
    OnSuccess<LoginResult> success;
};

}  // namespace tavik
