/*
 * Runs the SDK over real HTTP against a server inside the test process, and puts process-wide SDK
 * and engine state back before and after a test. There are two ways in: the full start through the
 * manager, or the bridge and HTTP client set up by hand. Either way the SDK learns the server's
 * port from a URL given at the start. Replies arrive in real time, so the helpers pump frames
 * until a condition holds.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "FakeGameServer.h"
#include "TestWorld.h"
#include "engine/core/WallClock.h"
#include "engine/host/DesktopMakerSdk.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/storage/Preferences.h"
#include "sdk/bridge/BridgeAndroid.h"
#include "sdk/bridge/GF.h"
#include "sdk/core/Logger.h"
#include "sdk/core/TimeUtil.h"
#include "sdk/core/ToolUtil.h"
#include "sdk/manager/SdkManager.h"
#include "sdk/manager/SdkManagerHooks.h"
#include "sdk/net/HttpManager.h"
#include "sdk/net/KRHttp.h"
#include "sdk/net/KRUtil.h"
#include "sdk/state/AppData.h"
#include "sdk/state/LocalData.h"
#include "sdk/state/SdkConfig.h"
#include "sdk/state/ServerData.h"
#include "sdk/state/TestData.h"

// Every SDK holder back to its start, so tests do not see each other's state.
inline void ResetSdkState() {
    tavik::SdkManager::Reset();
    tavik::KRHttp::Reset();
    tavik::KRUtil::Reset();
    tavik::ServerData::Reset();
    tavik::SdkConfig::Reset();
    tavik::TestData::Reset();
    tavik::LocalData::Reset();
    tavik::AppData::Reset();
    tavik::GF::Reset();
    tavik::BridgeAndroid::ResetCache();
    tavik::TimeUtil::ResetDiff();
    tavik::ToolUtil::ResetPlatform();
    tavik::Logger::SetLoggerLevel(0);
    // The HttpManager instance is kept, so a timeout changed by a test has to be put back here.
    tavik::HttpManager::Instance().SetTimeoutMs(tavik::HttpManager::kDefaultTimeoutMs);
    // The hooks are static: one left set would still be there in the next test and could refer to
    // a fixture already destroyed.
    tavik::SdkManagerHooks::reportInit = nullptr;
    tavik::SdkManagerHooks::reportEvent = nullptr;
    tavik::SdkManagerHooks::setSuperProperties = nullptr;
    tavik::SdkManagerHooks::trackLogin = nullptr;
    tavik::SdkManagerHooks::dealMPConfig = nullptr;
    tavik::SdkManagerHooks::basicsInit = nullptr;
    tavik::SdkManagerHooks::basicsTodayNum = nullptr;
}

// The SDK against the stand-in game server over real HTTP on 127.0.0.1, with the desktop stand-in of
// the maker's SDK and in-memory preferences.
class SdkServerTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        ResetSdkState();
        engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
        engine::HttpClient::Set(std::make_shared<engine::CurlHttpClient>());
        // Process id and test name keep tests in parallel processes out of each other's directory;
        // remove_all clears leftovers of an earlier run with the same pair.
        dir = std::filesystem::temp_directory_path() /
              ("sdk_server_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        server = std::make_unique<sdktest::FakeGameServer>();
    }
    void TearDown() override {
        engine::Engine::Reset();  // drops replies still on their way
        // The host has dir as its data directory, so it is destroyed before dir is deleted below.
        host.reset();
        server.reset();
        ResetSdkState();
        engine::HttpClient::Set(nullptr);
        engine::Preferences::Set(nullptr);
        engine::WallClock::Set(nullptr);
        std::filesystem::remove_all(dir);
        WorldTest::TearDown();
    }
    engine::Json Settings() const { return engine::Json{{"gid", gid}, {"serverUrl", server->url()}}; }
    // The stand-in with these settings, then the SDK's start-up.
    void StartSdk(engine::Json settings, bool agrees = true) {
        // Neither dir, the preferences nor the SDK holders are cleared here, so a second call in
        // one test starts on top of what the first left.
        engine::DesktopMakerSdkSettings s;
        s.settingsText = settings.dump();
        s.dataDir = dir.string();
        s.privacyAgrees = agrees;
        host = std::make_unique<engine::DesktopMakerSdk>(s);
        tavik::SdkManager::Instance().Init(std::nullopt);
    }
    void StartSdk() { StartSdk(Settings()); }
    // The bridge and the client alone, for calls below the manager.
    void StartClient() {
        engine::DesktopMakerSdkSettings s;
        // Empty settings carry no server address; the gid, version and URL are set by hand below.
        s.settingsText = "{}";
        s.dataDir = dir.string();
        host = std::make_unique<engine::DesktopMakerSdk>(s);
        auto bridge = std::make_shared<tavik::BridgeAndroid>();
        tavik::GF::bridge = bridge;
        bridge->InitENV();
        tavik::GF::agent = tavik::TavikSdkDispatcher::Create();
        tavik::GF::pf = "wx";
        tavik::SdkConfig::Gid = gid;
        tavik::SdkConfig::CfgVersion = "1.0.0";
        tavik::KRHttp::Instance().HttpURL = server->url();
    }
    // Runs frames until the condition holds or the time is up.
    bool RunUntil(const std::function<bool()>& done, double seconds = 5.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Checked once more after the deadline, for a condition another thread met during the last
        // sleep. With seconds at 0 no frame runs and this is the only check.
        return done();
    }
    // A few frames of real time, for "nothing more happens".
    void Settle(double seconds = 0.2) {
        // The condition never holds, so the full time passes: with 2 ms of sleep per round, 0.2 s
        // is at most 100 frames.
        RunUntil([] { return false; }, seconds);
    }

    std::string gid = "wx_goose";
    std::filesystem::path dir;
    std::unique_ptr<sdktest::FakeGameServer> server;
    std::unique_ptr<engine::DesktopMakerSdk> host;
};
