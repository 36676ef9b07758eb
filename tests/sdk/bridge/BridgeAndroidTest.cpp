#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/host/DesktopMakerSdk.h"
#include "engine/host/JavaBridge.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/storage/Preferences.h"
#include "sdk/bridge/BridgeAndroid.h"
#include "sdk/bridge/GF.h"

using namespace tavik;

namespace {

// The bridge over the desktop stand-in of the maker's SDK, with the dispatcher in place.
class Bridge : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
        // The process id keeps test programs running side by side apart. The directory is removed
        // first in case an earlier run with the same id left files behind.
        dir = std::filesystem::temp_directory_path() / ("sdk_bridge_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Start(true);
    }
    void TearDown() override {
        host.reset();
        GF::Reset();
        // The cache is static and outlives the bridge object, so without this call one test's
        // system information would show up in the next.
        BridgeAndroid::ResetCache();
        std::filesystem::remove_all(dir);
        engine::Preferences::Set(nullptr);
        WorldTest::TearDown();
    }
    void Start(bool agrees) {
        // Ends the old host before the new one is built. The assignment below would otherwise
        // construct the second host while the first is still alive, which matters when a test
        // calls Start again.
        host.reset();
        engine::DesktopMakerSdkSettings s;
        s.settingsText = R"({"gid":"wx_test","serverUrl":"http://127.0.0.1:1"})";
        s.dataDir = dir.string();
        s.privacyAgrees = agrees;
        host = std::make_unique<engine::DesktopMakerSdk>(s);
        GF::agent = TavikSdkDispatcher::Create();
        bridge = std::make_shared<BridgeAndroid>();
        GF::bridge = bridge;
    }
    // Records every call of one Java method of the SDK class, on top of the stand-in.
    void Spy(const std::string& method) {
        spies.push_back(engine::JavaBridge::RegisterValue(BridgeAndroid::kSdkClass, method,
                                                          [this, method](const engine::JavaArgs& a) {
                                                              std::string line = method;
                                                              // Starts at 1 to leave argument 0 out of the line:
                                                              // the three-argument form of vibrate is recorded as
                                                              // "vibrate 15 medium".
                                                              for (size_t i = 1; i < a.size(); ++i)
                                                                  line += " " + a[i].ToText();
                                                              calls.push_back(line);
                                                              return engine::JavaValue();
                                                          }));
    }
    // The recording lambdas reach calls through this. A destructor body runs before the members
    // are destroyed, so they are unregistered while the vector still exists.
    ~Bridge() override {
        for (int t : spies) engine::JavaBridge::Unregister(t);
    }
    std::filesystem::path dir;
    std::unique_ptr<engine::DesktopMakerSdk> host;
    std::shared_ptr<BridgeAndroid> bridge;
    std::vector<int> spies;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(Bridge, EnvironmentSettingsAndSystemInformation) {
    auto settings = bridge->InitENV();
    EXPECT_EQ(settings["gid"], "wx_test");
    // InitENV fills this path as well as returning the settings. It is the "sdk" folder below the
    // host's data directory, and file access depends on it.
    EXPECT_EQ(bridge->env.USER_DATA_PATH, (dir / "sdk").string());
    auto info = bridge->GetSystemInfoSync();
    EXPECT_EQ(info.platform, "desktop");
    EXPECT_EQ(info.SDKVersion, "1.3.0");
    EXPECT_EQ(info.windowWidth, 750);
    EXPECT_EQ(info.screenHeight, 1334);
    EXPECT_EQ(bridge->GetChannel(), "desktop");
    EXPECT_EQ(bridge->GetLaunchOptionsSync().scene, "0");
    EXPECT_FALSE(bridge->GetFont([](const std::string&) {}));
}

TEST_F(Bridge, SystemAndAccountInformationAreReadFromJavaOnce) {
    int reads = 0;
    spies.push_back(engine::JavaBridge::RegisterValue(
        BridgeAndroid::kSdkClass, "getSystemInfoSync", [&](const engine::JavaArgs&) {
            ++reads;
            auto o = std::make_shared<engine::ScriptedJavaObject>("i");
            for (auto g : {"getBrand", "getModel", "getLanguage", "getAppName", "getVersion", "getPlatform",
                           "getSDKVersion"})
                o->Returns(g, "x");
            for (auto g : {"getScreenHeight", "getScreenWidth", "getWindowHeight", "getWindowWidth"})
                o->Returns(g, 1);
            o->Returns("getStatusBarHeight", 44);
            return engine::JavaValue(o);
        }));
    bridge->InitENV();
    EXPECT_DOUBLE_EQ(bridge->GetSystemInfoSync().statusBarHeight, 44.0);
    // Answered from the cache, so the Java method is not called a second time.
    bridge->GetSystemInfoSync();
    EXPECT_EQ(reads, 1);
    auto account = bridge->GetAccountInfoSync();
    // Stops the test here if the pointer is empty, because the next line reads through it.
    ASSERT_TRUE(account.miniProgram);
    EXPECT_EQ(account.miniProgram->appId, "desktop");
}

TEST_F(Bridge, ShortVibrationTakesTheStrengthOnceTheSdkSupportsIt) {
    bridge->InitENV();
    Spy("vibrate");
    int done = 0;
    // Without a parameter the strength is "medium". The long form below passes no strength at all.
    bridge->VibrateShort(std::nullopt);  // 1.3.0 supports the three-argument form
    VibrateShortParam heavy;
    heavy.type = "heavy";
    // Success adds 1 and complete adds 10, so a total of 11 means that each of them ran once.
    heavy.success = [&] { done += 1; };
    heavy.complete = [&] { done += 10; };
    bridge->VibrateShort(heavy);
    bridge->VibrateLong(std::nullopt);
    EXPECT_EQ(calls, (std::vector<std::string>{"vibrate 15 medium", "vibrate 15 heavy", "vibrate 400"}));
    EXPECT_EQ(done, 11);  // at once, no waiting for the vibration
    EXPECT_TRUE(bridge->SdkVersionSupports("1.2.9"));
    // The comparison is inclusive: a version equal to the SDK's own counts as supported.
    EXPECT_TRUE(bridge->SdkVersionSupports("1.3.0"));
    EXPECT_FALSE(bridge->SdkVersionSupports("1.3.1"));
}

TEST_F(Bridge, ModalBuilderGetsOnlyTheTextsGivenAndAlwaysDismiss) {
    bridge->InitENV();
    std::vector<std::string> setters;
    std::shared_ptr<engine::ScriptedJavaObject> builder;
    spies.push_back(
        engine::JavaBridge::RegisterConstructor(BridgeAndroid::kModalBuilder, [&](const engine::JavaArgs&) {
            // The test keeps its own pointer to the builder, so it can ask after ShowModal whether
            // the bridge has released it.
            builder = std::make_shared<engine::ScriptedJavaObject>("b");
            // The setter lambdas copy s, because the loop variable no longer exists when the
            // bridge calls them.
            for (auto s : {"setTitle", "setContent", "setSubmitText", "setCancelText", "setDismiss"})
                builder->On(s, [&, s](const engine::JavaArgs& a) {
                    setters.push_back(std::string(s) + "=" + a.at(0).ToText());
                    return engine::JavaValue();
                });
            builder->Returns("build",
                             engine::JavaValue(std::make_shared<engine::ScriptedJavaObject>("modal")));
            return engine::JavaValue(builder);
        }));
    std::vector<std::string> got;
    ShowModalParam p;
    p.content = "内容";
    p.success = [&](const ShowModalSuccessParam& r) {
        // Both flags must be right for "confirm"; an answer with confirm and cancel both set would
        // be logged as "cancel".
        got.push_back(r.confirm && !r.cancel ? "confirm" : "cancel");
    };
    p.complete = [&] { got.push_back("complete"); };
    bridge->ShowModal(p);
    EXPECT_EQ(setters, (std::vector<std::string>{"setContent=内容", "setDismiss=true"}));
    // The builder is given up within ShowModal, before any answer has arrived.
    EXPECT_TRUE(builder->released());
    EXPECT_TRUE(got.empty());  // the answer comes on the next dispatcher step
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"confirm", "complete"}));
}

TEST_F(Bridge, LoginAnswersTheDeviceOnTheNextFrameWithAPrivateDeviceId) {
    bridge->InitENV();
    std::vector<LoginResult> results;
    LoginParam p;
    p.pf = "device";
    p.success = [&](const LoginResult& r) { results.push_back(r); };
    bridge->Login(p);
    EXPECT_TRUE(results.empty());
    Frame();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].pf, "device");
    EXPECT_EQ(results[0].code.size(), 32u);
    EXPECT_EQ(results[0].is_old, 0);
    // The login code is the host's device id itself, so the same device is recognised again.
    EXPECT_EQ(results[0].code, host->DeviceId());  // kept
    const auto perms = std::filesystem::status(dir / "sdk" / "device_id").permissions();
    // Masks out everything but the group and other bits, none of which may be set: the file holds
    // the id that serves as the login code, so only its owner gets access.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_F(Bridge, PlatformFailuresCarryTheJavaCodeAndPlatformText) {
    bridge->InitENV();
    spies.push_back(
        engine::JavaBridge::RegisterValue(BridgeAndroid::kSdkClass, "login", [](const engine::JavaArgs& a) {
            // Argument 2 is the listener proxy. Its first value, 7, becomes errCode, and the other
            // two are joined into the errMsg text.
            a.at(2).AsProxy()->InvokeValues("onFail", {7, 1001, "no network"});
            return engine::JavaValue();
        }));
    std::vector<std::string> got;
    LoginParam p;
    p.fail = [&](const ErrorInfo& e) { got.push_back(e.ToString()); };
    p.complete = [&] { got.push_back("complete"); };
    bridge->Login(p);
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{
                       "errCode=7, errMsg=platformErrCode=1001, platformErrMsg=no network", "complete"}));
}

TEST_F(Bridge, PrivacyAgreesOrRefusesWithoutComplete) {
    for (bool agrees : {true, false}) {
        // The user's answer is fixed in the host's settings, so each round needs a new host, and a
        // new bridge with it.
        Start(agrees);
        bridge->InitENV();
        std::vector<std::string> got;
        PolicyParam p;
        p.success = [&] { got.push_back("agree"); };
        p.fail = [&](const ErrorInfo& e) { got.push_back(e.ToString()); };
        // Set only to show that it stays silent; neither expected list contains "complete".
        p.complete = [&] { got.push_back("complete"); };
        bridge->ShowPrivacyPolicyDialog(p);
        Frame();
        EXPECT_EQ(got, agrees ? std::vector<std::string>{"agree"}
                              : std::vector<std::string>{"errCode=-1, errMsg=用户不同意隐私协议"});
    }
}

TEST_F(Bridge, StorageKeepsJsonTextAndReadsDamageAsTheDefault) {
    auto& prefs = engine::Preferences::Get();
    bridge->SetStorageSync("i", 5);
    // The quote in the text shows the escaping: the stored form is JSON with its own quotes and a
    // backslash, while the Chinese character is kept as it is.
    bridge->SetStorageSync("s", std::string("鹅\"x"));
    bridge->SetStorageSync("b", true);
    // Too large for 32 bits, so a detour through int on either side would change it.
    bridge->SetStorageSync("l", int64_t{1767000000000});
    EXPECT_EQ(prefs.GetString("i"), "5");
    EXPECT_EQ(prefs.GetString("s"), "\"鹅\\\"x\"");
    EXPECT_EQ(prefs.GetString("b"), "true");
    EXPECT_EQ(bridge->GetStorageSync<int>("i"), 5);
    EXPECT_EQ(bridge->GetStorageSync<std::string>("s"), "鹅\"x");
    EXPECT_EQ(bridge->GetStorageSync<int64_t>("l"), 1767000000000);
    EXPECT_EQ(bridge->GetStorageSync<int>("missing"), 0);
    prefs.SetString("bad", "{oops");
    prefs.SetString("wrong", "\"text\"");
    // Capturing starts here so that just the two damaged reads are counted. "bad" is not JSON at
    // all, while "wrong" is valid JSON holding text where a number is asked for; each gives 0 and
    // one warning.
    engine::LogCapture cap;
    EXPECT_EQ(bridge->GetStorageSync<int>("bad"), 0);
    EXPECT_EQ(bridge->GetStorageSync<int>("wrong"), 0);
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 2);
}

TEST_F(Bridge, FilesStayInsideTheDataPath) {
    bridge->InitENV();
    auto& fs = bridge->GetFileSystemManager();
    const std::string root = bridge->env.USER_DATA_PATH;
    fs.MkdirSync(root + "/config", true);
    fs.WriteFileSync(root + "/config/a.json", "{}", "utf8");
    EXPECT_TRUE(fs.AccessSync(root + "/config/a.json"));
    EXPECT_EQ(fs.ReadFileSync(root + "/config/a.json", "utf8"), "{}");
    // The path leads to dir/escape.json, one level above the data path. The write is dropped
    // without an exception, so the caller gets no sign of it here.
    fs.WriteFileSync(root + "/../escape.json", "x", "utf8");
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.json"));
    BridgeAndroid android;  // no data path: inert
    EXPECT_FALSE(android.GetFileSystemManager().AccessSync("/config"));
}
