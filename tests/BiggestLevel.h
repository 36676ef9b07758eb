#pragma once
// The biggest shipped board (level 40) as a player meets it, in this process: the game started for a player
// whose record stands at that level, run at 60 steps a second until the geese's entry flight has landed.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/render/components/Light.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/startup/StartScene.h"

namespace biggest_level {

constexpr int kLevel = 40;
constexpr int kMaxFrames = 1800;

// True once the flight has landed; the world then holds the level (the caller resets the engine).
inline bool Load() {
    engine::Engine::Reset();
    engine::WallClock::Set(std::make_shared<engine::FixedClock>(int64_t{1798279200} * 1000));
    engine::Random::Seed(1);
    auto prefs = std::make_shared<engine::MemoryPreferences>();
    const nlohmann::json record = {{"user_isNew", true},
                                   {"user_level", kLevel},
                                   {"user_awardLevel", kLevel - 1},
                                   {"user_loginTime", 1798274650}};
    prefs->SetString("vandra_game_qesh", record.dump());
    engine::Preferences::Set(prefs);
    bool landed = false;
    const int sink = engine::Log::AddSink([&landed](engine::LogLevel, const std::string& text) {
        if (text.find("enterAni") != std::string::npos) landed = true;
    });
    game::StartScene::Register();
    engine::SceneLoader::LoadSceneAsync(game::StartScene::kName);
    for (int frame = 0; frame < kMaxFrames && !landed; ++frame) engine::Engine::Step(1.f / 60.f);
    engine::Log::RemoveSink(sink);
    if (landed) engine::Engine::Step(1.f / 60.f);
    return landed;
}

// The level's light casts shadows, or not.
inline void SetShadows(bool on) {
    for (engine::Light* l : engine::World::Get().FindObjectsOfType<engine::Light>())
        l->setShadows(on ? engine::LightShadows::Hard : engine::LightShadows::None);
}

}  // namespace biggest_level
