#pragma once
#include <gtest/gtest.h>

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
#include "game/level/services/LevelHooks.h"

namespace leveltest {

// Records what is played through it; a test ends a one-shot clip with Finish().
class FakeAnimListener : public game::IAnimationListener {
public:
    struct Play {
        std::string name;
        bool loop;
    };
    explicit FakeAnimListener(engine::ClipAnimation* a) : anim(a) {}

    bool PlayAnimation(const std::string& name, bool isLoop, OnComplete onComplete, bool check) override {
        if (!anim) return false;
        if (check && !anim->HasClip(name)) return false;
        pending = nullptr;
        plays.push_back({name, isLoop});
        current = name;
        if (!isLoop) pending = std::move(onComplete);
        return true;
    }
    bool IsAnimationPlaying(const std::string& name) const override { return current == name; }
    std::string GetCurrentAnimationName() const override { return current; }
    void StopAnimationCoroutine() override { pending = nullptr; }
    void Cleanup() override {
        pending = nullptr;
        cleaned = true;
    }
    // Ends the one-shot clip now playing.
    void Finish() {
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) cb(current);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& p : plays) out.push_back(p.name);
        return out;
    }

    engine::ClipAnimation* anim;
    std::vector<Play> plays;
    std::string current;
    OnComplete pending;
    bool cleaned = false;
};

// A world with every level service recorded.
class LevelTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        using game::LevelHooks;
        LevelHooks::Clear();
        LevelHooks::playSfx = [this](const std::string& s, float) { sounds.push_back(s); };
        LevelHooks::vibrate = [this](int32_t t) { vibrations.push_back(t); };
        LevelHooks::showMsg = [this](const std::string& s) { toasts.push_back(s); };
        LevelHooks::openView = [this](const std::string& n, int32_t, bool, const std::any&) { views.push_back(n); };
        LevelHooks::playParticles = [this](engine::GameObject* o) { particles.push_back(o->name()); };
        LevelHooks::updateCloudCount = [this](int32_t i, int32_t c) { cloudCounts.push_back({i, c}); };
        LevelHooks::showVertigoEff = [this](engine::GameObject*, float z) { vertigo.push_back(z); };
        LevelHooks::showCoinFly = [this](engine::GameObject*) { ++coinFlies; };
        LevelHooks::makeAnimationListener = [this](engine::Component* owner, engine::ClipAnimation* a) {
            auto l = std::make_unique<FakeAnimListener>(a);
            listeners[owner] = l.get();
            return std::unique_ptr<game::IAnimationListener>(std::move(l));
        };
    }
    void TearDown() override {
        game::LevelHooks::Clear();
        WorldTest::TearDown();
    }
    FakeAnimListener* ListenerOf(const engine::Component* owner) {
        auto it = listeners.find(owner);
        return it == listeners.end() ? nullptr : it->second;
    }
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
    std::map<const engine::Component*, FakeAnimListener*> listeners;
};

}  // namespace leveltest
