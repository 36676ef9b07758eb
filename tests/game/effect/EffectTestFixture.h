/*
 * Builds a small world with in-memory preferences and silent audio, and gives effect tests a way
 * to run it frame by frame. A test starts an effect, calls At with times that count from the last
 * Mark, and then looks up what appeared by parent and name. Setup ends with one frame and a mark,
 * so time zero falls after the scene is in place.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudio.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/effect/EffectMng.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/pool/PoolRootBuilder.h"

// The start scene's pool and a board root with one goose on it, seen by a main camera from above. Time is
// stepped at 60 frames a second; At(s) runs frames until s seconds have passed since the test's mark.
class EffectTest : public WorldTest {
protected:
    static constexpr float kDt = 1.f / 60.f;

    void SetUp() override {
        WorldTest::SetUp();
        engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
        game::DataManager::ResetInstance();
        engine::AudioSystem::Use(std::make_unique<engine::SilentAudio>());
        // The target is static and outlives a test, so it is cleared here and again in TearDown;
        // otherwise one test's counter could reach the next.
        game::EffectMng::CoinFlyTarget.reset();
        pool = game::PoolRootBuilder::Build();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        cam->transform().setPosition(engine::Vec3(0, 30, -20));
        cam->transform().setEulerAngles(engine::Vec3(55, 0, 0));
        level = engine::GameObject::Create("level");
        board = engine::GameObject::Create("board", level);
        goose = engine::GameObject::Create("goose", board);
        goose->transform().setPosition(engine::Vec3(3, 0.5f, 4));
        Frame();
        Mark();
    }
    void TearDown() override {
        game::EffectMng::CoinFlyTarget.reset();
        WorldTest::TearDown();
        engine::Preferences::Set(nullptr);
    }
    void Mark() { mark = engine::Time::unscaledTime(); }
    double Since() const { return engine::Time::unscaledTime() - mark; }
    // Times are absolute from the mark: At(1.2) after At(0.1) runs only the remaining 1.1 seconds,
    // and a time already passed runs no frame. The 1e-6 slack keeps rounding in the summed steps
    // from adding a frame, so At(0.1) is 6 frames.
    void At(double seconds) {
        while (Since() + 1e-6 < seconds) Frame(kDt);
    }
    engine::Transform* T(engine::GameObject* o) { return &o->transform(); }
    // Looks at direct children only and gives the first match, or null.
    engine::GameObject* ChildNamed(engine::GameObject* parent, const std::string& name) {
        for (auto* c : parent->transform().children())
            if (c->gameObject()->name() == name) return c->gameObject();
        return nullptr;
    }

    game::PoolManager* pool = nullptr;
    engine::GameObject* level = nullptr;
    engine::GameObject* board = nullptr;
    engine::GameObject* goose = nullptr;
    double mark = 0;
};
