/*
 * Gives level tests a world in which game services are replaced by recorders, so a test can assert
 * on sounds, toasts, views and effects without running them. LevelTest installs the hooks after
 * WorldTest has set up and removes them before it tears down; a test may replace single hooks in
 * between. Googletest makes a new fixture object for each test, so the records start empty.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/DelayedCall.h"
#include "game/level/services/LevelHooks.h"

namespace leveltest {

// A world with every level service recorded.
class LevelTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        using game::LevelHooks;
        // Clearing first keeps a hook set elsewhere from staying active when it is not replaced
        // below.
        LevelHooks::Clear();
        LevelHooks::playSfx = [this](const std::string& s, float) { sounds.push_back(s); };
        LevelHooks::vibrate = [this](int32_t t) { vibrations.push_back(t); };
        LevelHooks::showMsg = [this](const std::string& s) { toasts.push_back(s); };
        LevelHooks::openView = [this](const std::string& n, int32_t, bool, const std::any&) { views.push_back(n); };
        LevelHooks::playParticles = [this](engine::GameObject* o) { particles.push_back(o->name()); };
        LevelHooks::updateCloudCount = [this](int32_t i, int32_t c) { cloudCounts.push_back({i, c}); };
        LevelHooks::showVertigoEff = [this](engine::GameObject*, float z) { vertigo.push_back(z); };
        LevelHooks::showCoinFly = [this](engine::GameObject*) { ++coinFlies; };
        LevelHooks::showRippleEff = [this](engine::GameObject*) { ++ripples; };
        // The callback is dropped, so whatever waits for this effect to finish is not called.
        LevelHooks::showTrailingEff = [](int32_t, engine::GameObject*, std::function<void(engine::GameObject*)>) {};
        // The flying saucer takes its goose at the next tween update.
        LevelHooks::showUFOEff = [](engine::GameObject*, std::function<void()> cb) {
            engine::DelayedCall(0.f, std::move(cb));
        };
        LevelHooks::reportEvent = [](const std::string&, const std::map<std::string, int32_t>&) {};
    }
    void TearDown() override {
        // Most hooks capture this fixture, so they have to go before it does.
        game::LevelHooks::Clear();
        WorldTest::TearDown();
    }
    // A failed load marks the test as failed but does not stop it, and null is returned; callers
    // must check before using the result.
    static std::shared_ptr<engine::Template> LoadTemplate(const std::string& address) {
        std::string error;
        auto t = engine::AssetManager::Load<engine::Template>(address, &error);
        EXPECT_TRUE(t) << address << ": " << error;
        return t;
    }
    int Count(const std::vector<std::string>& v, const std::string& s) const {
        return static_cast<int>(std::count(v.begin(), v.end(), s));
    }

    std::vector<std::string> sounds, toasts, views, particles;
    std::vector<int32_t> vibrations;
    std::vector<float> vertigo;
    std::vector<std::pair<int32_t, int32_t>> cloudCounts;
    int coinFlies = 0;
    int ripples = 0;
};

}  // namespace leveltest
