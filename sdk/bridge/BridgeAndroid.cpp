/*
 * Carries out the platform services as static Java calls on one SDK class. Synchronous queries
 * copy a Java object's getters into a C++ record; the system and account records stay in static
 * caches beside the current activity. Requests answered later hand a listener proxy to Java, and
 * its answer runs from the dispatcher's queue, so the dispatcher must exist before such a request
 * is made or the answer is dropped. InitENV has to run before the first use of the file system
 * manager, because it sets the data path that manager is built with.
 */
#include "sdk/bridge/BridgeAndroid.h"

#include "engine/core/Log.h"
#include "engine/host/JavaBridge.h"
#include "engine/host/JavaPlayer.h"
#include "sdk/bridge/PrivacyPolicyListenerProxy.h"
#include "sdk/bridge/ShowModalListenerProxy.h"
#include "sdk/bridge/SimpleListenerProxy.h"
#include "sdk/bridge/TavikLoginListenerProxy.h"
#include "sdk/core/SdkConst.h"

namespace tavik {
namespace {

// Releases a builder handle however the calls on it end.
struct ReleaseOnExit {
    std::shared_ptr<engine::JavaObject> obj;
    ~ReleaseOnExit() {
        if (obj) obj->Release();
    }
};

std::string Text(engine::JavaObject& o, const char* getter) { return o.Call(getter).AsString(); }
int Int(engine::JavaObject& o, const char* getter) { return static_cast<int>(o.Call(getter).AsInt()); }

}  // namespace

// The three caches are static, so this clears them for every bridge object at once; the next use
// of each asks Java again.
void BridgeAndroid::ResetCache() {
    CurrentActivityAjo.reset();
    _systemInfo.reset();
    _accountInfo.reset();
}

// Fetched from the player on first use and then reused until InitENV or ResetCache drops it. A
// null answer is not kept, so the next call asks again.
engine::JavaValue BridgeAndroid::Activity() {
    if (!CurrentActivityAjo)
        CurrentActivityAjo =
            engine::JavaBridge::GetStatic(engine::JavaPlayer::kClass, engine::JavaPlayer::kCurrentActivity)
                .AsObject();
    return CurrentActivityAjo;
}

engine::JavaValue BridgeAndroid::CallSdk(const std::string& method, engine::JavaArgs args) {
    return engine::JavaBridge::Call(kSdkClass, method, args);
}

void BridgeAndroid::VibrateShort(const std::optional<VibrateShortParam>& param) {
    // The three-argument form with a type is used from 1.3.0 on; an older SDK gets the
    // two-argument form and the requested type is ignored. The check may itself read the system
    // information on first use, so it can throw before anything vibrates.
    if (SdkVersionSupports("1.3.0")) {
        // Both an absent param and a param without a type end up as VibrateMedium.
        std::string type = param && param->type ? *param->type : SdkConst::VibrateMedium;
        CallSdk("vibrate", {Activity(), 15, type});
    } else {
        CallSdk("vibrate", {Activity(), 15});
    }
    // There is no listener for vibration: success and complete run here, on the caller's thread,
    // as soon as the Java call returns. If that call throws, neither runs.
    if (param) SucceedNone(*param);
}

void BridgeAndroid::VibrateLong(const std::optional<VibrateLongParam>& param) {
    CallSdk("vibrate", {Activity(), 400});
    if (param) SucceedNone(*param);
}

engine::Json BridgeAndroid::InitENV() {
    // The activity cached by an earlier run may no longer be the current one, so it is dropped
    // before the first call that passes it.
    CurrentActivityAjo.reset();
    auto act = Activity();
    // The desktop stand-in offers a data folder; Android has none, and the path stays empty there.
    if (engine::JavaBridge::HasMethod(kSdkClass, "getUserDataPath"))
        env.USER_DATA_PATH = CallSdk("getUserDataPath", {act}).AsString();
    const auto text = CallSdk("getSdkConfig", {act});
    // Null and empty text both count as "no settings" and give an empty object. Text that parses
    // to something else, such as the array [1], throws instead, so callers can rely on getting an
    // object.
    if (text.isNull() || text.AsString().empty()) return engine::Json::object();
    auto j = SafeJson::Parse(text.AsString());
    if (!j.is_object()) throw ErrorInfo(-1, "SDK settings are not a JSON object");
    return j;
}

void BridgeAndroid::Init(const SdkInitParam& param) {
    TavikConfig config;
    config.loggerLevel = param.loggerLevel;
    config.debug = param.debug;
    // Declared before the built value, so it is destroyed after it; the builder handle is
    // therefore still held while initSdk runs.
    ReleaseOnExit builder{engine::JavaBridge::New(kConfigBuilder)};
    // An absent channel is passed as a default JavaValue and not as an empty string, which keeps
    // "not set" apart from "set to nothing".
    builder.obj->Call("setChannel",
                      {config.channel ? engine::JavaValue(*config.channel) : engine::JavaValue()});
    builder.obj->Call("setLoggerLevel", {config.loggerLevel});
    builder.obj->Call("setDebug", {config.debug});
    auto built = builder.obj->Call("build");
    CallSdk("initSdk", {Activity(), built});
}

void BridgeAndroid::ShowPrivacyPolicyDialog(const PolicyParam& param) {
    // Only success and fail go into the listener; the dialog's answer reaches them through the
    // dispatcher's queue, after this method has returned.
    auto proxy = std::make_shared<PrivacyPolicyListenerProxy>(param.success, param.fail);
    CallSdk("showPrivacyPolicyDialog",
            {Activity(), param.agreementUrl, param.privacyUrl, std::shared_ptr<engine::JavaProxy>(proxy)});
}

// Answers false at once and never runs the action, so a caller must not wait for it.
bool BridgeAndroid::GetFont(const std::function<void(const std::string&)>&) { return false; }

std::string BridgeAndroid::GetChannel() {
    auto v = CallSdk("getChannel", {});
    // A null channel becomes an empty string, so callers test for emptiness only.
    return v.isNull() ? std::string() : v.AsString();
}

// The first successful call reads every value through its getter, and later calls return a copy of
// the cached record. SdkVersionSupports depends on the SDKVersion read here.
SystemInfo BridgeAndroid::GetSystemInfoSync() {
    if (_systemInfo) return *_systemInfo;
    auto obj = CallSdk("getSystemInfoSync", {Activity()}).AsObject();
    if (!obj) throw engine::JavaException("getSystemInfoSync answered null");
    SystemInfo s;
    s.brand = Text(*obj, "getBrand");
    s.model = Text(*obj, "getModel");
    s.screenHeight = Int(*obj, "getScreenHeight");
    s.screenWidth = Int(*obj, "getScreenWidth");
    s.windowHeight = Int(*obj, "getWindowHeight");
    s.windowWidth = Int(*obj, "getWindowWidth");
    // Java's value is read as an integer and widened, so the height has no fractional part
    // although the field is a double.
    s.statusBarHeight = static_cast<double>(obj->Call("getStatusBarHeight").AsInt());
    s.language = Text(*obj, "getLanguage");
    s.appName = Text(*obj, "getAppName");
    s.version = Text(*obj, "getVersion");
    s.platform = Text(*obj, "getPlatform");
    s.SDKVersion = Text(*obj, "getSDKVersion");
    // Stored only after all getters have succeeded: if one throws, the cache stays empty and the
    // next call starts over instead of returning a half-filled record.
    _systemInfo = s;
    return s;
}

// A fixed answer without a Java call: scene "0" and an empty query.
LaunchOptions BridgeAndroid::GetLaunchOptionsSync() {
    LaunchOptions o;
    o.scene = "0";
    return o;
}

// Cached like the system information: a null answer or a throwing getter leaves the cache empty,
// so a later call tries again.
AccountInfo BridgeAndroid::GetAccountInfoSync() {
    if (_accountInfo) return *_accountInfo;
    auto obj = CallSdk("getAccountInfoSync", {Activity()}).AsObject();
    if (!obj) throw engine::JavaException("getAccountInfoSync answered null");
    AccountInfo a;
    a.miniProgram =
        MiniProgram{Text(*obj, "getAppId"), Text(*obj, "getEnvVersion"), Text(*obj, "getVersion")};
    _accountInfo = a;
    return a;
}

void BridgeAndroid::ShowModal(const ShowModalParam& param) {
    ReleaseOnExit builder{engine::JavaBridge::New(kModalBuilder)};
    auto set = [&](const char* setter, const std::string& text) {
        // An empty text skips its setter, so the Java builder keeps whatever it has for that
        // field. With only a title given, setTitle is the one text setter called.
        if (!text.empty()) builder.obj->Call(setter, {text});
    };
    set("setTitle", param.title);
    set("setContent", param.content);
    set("setSubmitText", param.submitText);
    set("setCancelText", param.cancelText);
    // Passed every time, unlike the texts, since a bool has no "not given" state.
    builder.obj->Call("setDismiss", {param.dismiss});
    auto modal = builder.obj->Call("build");
    auto proxy = std::make_shared<ShowModalListenerProxy>(param);
    CallSdk("showModal", {Activity(), modal, std::shared_ptr<engine::JavaProxy>(proxy)});
}

void BridgeAndroid::AppReview(const std::optional<AppReviewParam>& param) {
    // With no param the listener is still created, just with empty callbacks, so Java's answer is
    // accepted and does nothing.
    AppReviewParam p = param.value_or(AppReviewParam{});
    auto proxy =
        std::make_shared<SimpleListenerProxy>(SimpleListenerProxy::kAppReview, p.success, p.fail, p.complete);
    CallSdk("appReview", {Activity(), std::shared_ptr<engine::JavaProxy>(proxy)});
}

// Shares its listener class with AppReview; the interface name given to the constructor is what
// tells the two apart for Java.
void BridgeAndroid::GotoStore(const GotoStoreParam& param) {
    auto proxy = std::make_shared<SimpleListenerProxy>(SimpleListenerProxy::kGotoStore, param.success,
                                                       param.fail, param.complete);
    CallSdk("gotoStore", {Activity(), std::shared_ptr<engine::JavaProxy>(proxy)});
}

void BridgeAndroid::Log(const std::string& msg) { engine::Log::Info(msg); }

void BridgeAndroid::Login(const LoginParam& param) {
    auto proxy = std::make_shared<TavikLoginListenerProxy>(param);
    // Here param.pf comes before the activity, unlike the other calls that pass an activity, where
    // it is first.
    CallSdk("login", {param.pf, Activity(), std::shared_ptr<engine::JavaProxy>(proxy)});
}

}  // namespace tavik
