/*
 * Gives upload tests one KRTA object whose clock, account and nonces the test controls, on a data
 * folder emptied before and after the test. Id() hands out callbacks that read the fixture's
 * fields when called, so a change to now or account reaches an uploader that is already built. A
 * test calls Make() first and then moves time with Tick() or Until().
 */
#pragma once
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "TestWorld.h"
#include "engine/crypto/Guid.h"
#include "engine/net/HttpClient.h"
#include "sdk/upload/KRTA.h"

using tavik::KRTA;
using tavik::KrtaSettings;

// A fresh data folder, a settable SDK clock and a uploader built on them.
class KrtaTest : public WorldTest {
  protected:
    static constexpr const char* kAlias = "vandra_test";
    static constexpr const char* kKey = "test-key-0123";

    void SetUp() override {
        WorldTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("krta-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // The uploader goes before its folder is removed and while the fields its callbacks read
        // still exist.
        krta.reset();
        engine::HttpClient::Set(nullptr);
        std::filesystem::remove_all(dir);
        WorldTest::TearDown();
    }

    KrtaSettings Settings(const std::string& base, double timeoutSeconds = 10.0) const {
        KrtaSettings s;
        s.endpoint = base + "/v1/dc_api";
        s.projectAlias = kAlias;
        s.appKey = kKey;
        s.dataDir = dir;
        s.timeoutSeconds = timeoutSeconds;
        return s;
    }
    KRTA::Identity Id() {
        KRTA::Identity id;
        id.now = [this] { return now; };
        id.deviceId = [] { return std::string("dev-1"); };
        id.accountId = [this] { return account; };
        // Queued nonces are used front first. Next() needs a non-empty list, so an empty one gives
        // a new GUID text instead.
        id.newNonce = [this] { return nonces.empty() ? engine::Guid::NewText() : Next(); };
        return id;
    }
    std::string Next() {
        std::string n = nonces.front();
        nonces.erase(nonces.begin());
        return n;
    }
    void Make(const std::string& base, double timeoutSeconds = 10.0) {
        krta = std::make_unique<KRTA>(Settings(base, timeoutSeconds), Id());
    }
    // Advances the SDK clock and runs one frame.
    void Tick(int64_t ms) {
        now += ms;
        krta->Poll();
        Frame();
    }
    // Frames (on real time, for a real server) until done holds; bounded.
    template <class Pred>
    bool Until(Pred done, int64_t stepMs = 20) {
        // With the default step, 3000 rounds are 60 s of SDK time. The short sleep gives a real
        // server time to answer, and done runs once more for the result.
        for (int i = 0; i < 3000 && !done(); ++i) {
            Tick(stepMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::filesystem::path dir;
    int64_t now = 1767000000000;
    std::string account;
    std::vector<std::string> nonces;
    std::unique_ptr<KRTA> krta;
};
