/*
 * Fills the Java bridge with scripted answers for the SDK's class, its two builders and the
 * player's current activity, so that Java calls get replies on the desktop. The constructor
 * registers the handlers and keeps their tokens, which the destructor gives back. Most handlers
 * need no more than a copy of the settings, but the user data path and login handlers call into
 * this object, so they must not outlive it. Listener replies go through one helper that checks the
 * argument at a given position.
 */
#include "engine/host/DesktopMakerSdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/crypto/Guid.h"
#include "engine/host/JavaBridge.h"
#include "engine/host/JavaPlayer.h"
#include "engine/host/JavaProxy.h"

namespace engine {
namespace {

// The bridge compares class names as exact text, so this must stay equal to the constant in
// DesktopMakerServices.cpp for both to serve one class.
constexpr const char* kSdkClass = "com.tavik.sdk.TavikSdk";

// A builder whose setters keep their values and whose "build" answers an object with them as fields.
std::shared_ptr<ScriptedJavaObject> MakeBuilder(const std::string& builtClass,
                                                std::vector<std::string> setters) {
    auto builder = std::make_shared<ScriptedJavaObject>(builtClass + "$Builder");
    // One built object per builder, filled as the setters are called; calling build twice hands
    // out the same object.
    auto built = std::make_shared<ScriptedJavaObject>(builtClass);
    // Weak, because the builder stores these handlers and a strong pointer to itself would keep it
    // alive forever.
    std::weak_ptr<ScriptedJavaObject> self = builder;
    for (const auto& s : setters) {
        builder->On(s, [built, self, s](const JavaArgs& a) -> JavaValue {
            // The field name is the setter without its first three letters, so setTitle fills
            // Title; a call without arguments stores an empty value.
            built->SetField(s.substr(3), a.empty() ? JavaValue() : a[0]);
            return JavaValue(std::static_pointer_cast<JavaObject>(self.lock()));
        });
    }
    builder->On("build", [built](const JavaArgs&) { return JavaValue(built); });
    return builder;
}

// Calls a listener method on the proxy at the given argument position. A short argument list, a
// value that is no proxy or a null proxy ends in a warning, so the Java call itself still
// succeeds.
void Answer(const JavaArgs& args, size_t index, const std::string& method, JavaArgs values = {}) {
    if (index >= args.size() || !args[index].isProxy() || !args[index].AsProxy()) {
        Log::Warning("desktop maker sdk: " + method + " without a listener");
        return;
    }
    args[index].AsProxy()->InvokeValues(method, values);
}

}  // namespace

DesktopMakerSdk::DesktopMakerSdk(DesktopMakerSdkSettings settings) : settings_(std::move(settings)) {
    auto activity = std::make_shared<ScriptedJavaObject>("android.app.Activity");
    tokens_.push_back(
        JavaBridge::RegisterStaticField(JavaPlayer::kClass, JavaPlayer::kCurrentActivity,
                                        JavaValue(std::static_pointer_cast<JavaObject>(activity))));
    auto on = [&](const char* method, JavaBridge::ValueHandler h) {
        tokens_.push_back(JavaBridge::RegisterValue(kSdkClass, method, std::move(h)));
    };
    const auto s = settings_;
    on("getSdkConfig", [s](const JavaArgs&) { return JavaValue(s.settingsText); });
    on("getUserDataPath", [this](const JavaArgs&) { return JavaValue(UserDataPath()); });
    on("initSdk", [](const JavaArgs&) {
        Log::Info("desktop maker sdk: started");
        return JavaValue();
    });
    on("showPrivacyPolicyDialog", [s](const JavaArgs& a) {
        Log::Info(std::string("desktop maker sdk: privacy ") + (s.privacyAgrees ? "agreed" : "refused"));
        // The listener is the fourth argument here, but the third for showModal and login and the
        // second for appReview and gotoStore.
        Answer(a, 3, s.privacyAgrees ? "onAgree" : "onDisagree");
        return JavaValue();
    });
    on("getChannel", [](const JavaArgs&) { return JavaValue("desktop"); });
    on("getSystemInfoSync", [s](const JavaArgs&) {
        auto info = std::make_shared<ScriptedJavaObject>("com.tavik.sdk.SystemInfo");
        info->Returns("getBrand", "desktop")
            .Returns("getModel", "desktop")
            .Returns("getScreenHeight", s.canvasHeight)
            .Returns("getScreenWidth", s.canvasWidth)
            .Returns("getWindowHeight", s.canvasHeight)
            .Returns("getWindowWidth", s.canvasWidth)
            .Returns("getStatusBarHeight", 0)
            .Returns("getLanguage", "zh_CN")
            .Returns("getAppName", "Vandra")
            .Returns("getVersion", "1.0.0")
            .Returns("getPlatform", "desktop")
            .Returns("getSDKVersion", kSdkVersion);
        return JavaValue(info);
    });
    on("getAccountInfoSync", [](const JavaArgs&) {
        auto info = std::make_shared<ScriptedJavaObject>("com.tavik.sdk.AccountInfo");
        info->Returns("getAppId", "desktop").Returns("getVersion", "").Returns("getEnvVersion", "release");
        return JavaValue(info);
    });
    tokens_.push_back(
        JavaBridge::RegisterConstructor("com.tavik.sdk.TavikConfig$Builder", [](const JavaArgs&) {
            return JavaValue(
                MakeBuilder("com.tavik.sdk.TavikConfig", {"setChannel", "setLoggerLevel", "setDebug"}));
        }));
    tokens_.push_back(
        JavaBridge::RegisterConstructor("com.tavik.sdk.modal.TavikShowModal$Builder", [](const JavaArgs&) {
            return JavaValue(
                MakeBuilder("com.tavik.sdk.modal.TavikShowModal",
                            {"setTitle", "setContent", "setSubmitText", "setCancelText", "setDismiss"}));
        }));
    on("showModal", [](const JavaArgs& a) {
        Log::Info("desktop maker sdk: modal confirmed");
        Answer(a, 2, "onSuccess", {true});
        return JavaValue();
    });
    on("appReview", [](const JavaArgs& a) {
        Answer(a, 1, "onSuccess");
        return JavaValue();
    });
    on("gotoStore", [](const JavaArgs& a) {
        Answer(a, 1, "onSuccess");
        return JavaValue();
    });
    on("vibrate", [](const JavaArgs& a) {
        Log::Info("desktop maker sdk: vibrate " + (a.size() > 1 ? a[1].ToText() : std::string()) + " ms");
        return JavaValue();
    });
    on("login", [this](const JavaArgs& a) {
        auto result = std::make_shared<ScriptedJavaObject>("com.tavik.sdk.LoginResult");
        result->Returns("getType", "device").Returns("getUserId", DeviceId());
        Answer(a, 2, "onSuccess", {JavaValue(result)});
        return JavaValue();
    });
}

DesktopMakerSdk::~DesktopMakerSdk() {
    for (int t : tokens_) JavaBridge::Unregister(t);
}

std::string DesktopMakerSdk::UserDataPath() const {
    return settings_.dataDir.empty() ? std::string() : settings_.dataDir + "/sdk";
}

std::string DesktopMakerSdk::DeviceId() {
    const std::string dir = UserDataPath();
    // With no data directory each call gives the same fixed id and touches no file.
    if (dir.empty()) return "desktop-device";
    const std::string path = dir + "/device_id";
    {
        std::ifstream in(path);
        std::string id;
        // Extraction stops at white space, so the stored newline is not part of the id; a missing
        // or empty file falls through to making a new one.
        if (in >> id && !id.empty()) return id;
    }
    std::error_code ec;
    // The error code keeps this from throwing; a directory that could not be made shows up as the
    // failed open below.
    std::filesystem::create_directories(dir, ec);
    const std::string id = Guid::NewCompact();
    // Made readable by the user alone from the start.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Warning("desktop maker sdk: cannot keep the device id in " + path);
        // The new id still answers this call, but nothing was stored, so the next call makes a
        // different one.
        return id;
    }
    const std::string line = id + "\n";
    // A short write counts as a failure too; the id is returned either way.
    if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        Log::Warning("desktop maker sdk: cannot write the device id");
    ::fchmod(fd, 0600);
    ::close(fd);
    return id;
}

}  // namespace engine
