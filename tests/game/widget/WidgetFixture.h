/*
 * Gives widget tests a ready environment and short helpers for building interface objects. SetUp
 * replaces the global services on top of the base world, and TearDown releases the log and clock
 * before that world goes. Tests then call Node, which creates the shared canvas on first use, and
 * read messages through log.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TestWorld.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/model/UserModel.h"

// A fresh world, store and record for each widget test, silent sound, and a full-screen overlay canvas.
class WidgetTest : public WorldTest {
protected:
    void SetUp() override {
        // The base world comes first, and the log capture is made last, so it does not hold
        // messages from the set-up itself.
        WorldTest::SetUp();
        engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
        // The clock stands still, so results that depend on time repeat exactly. The int64_t makes
        // the product 64 bits wide; near 1.8e12, it would overflow a 32-bit int.
        engine::WallClock::Set(std::make_shared<engine::FixedClock>(int64_t{1798279200} * 1000));
        engine::AudioSystem::Use(std::make_unique<engine::SilentAudio>());
        log.emplace();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the capture ends first, and the world is torn down
        // last.
        log.reset();
        engine::WallClock::Set(nullptr);
        WorldTest::TearDown();
    }

    // Feeds in-memory tables to the config manager as pairs of name and text. Every entry is
    // wrapped in a filled optional, so this helper cannot imitate a table that is absent.
    void LoadTables(const std::vector<std::pair<std::string, std::string>>& files) {
        std::vector<std::optional<game::ConfigTextAsset>> assets;
        for (const auto& [name, text] : files) assets.emplace_back(game::ConfigTextAsset{name, text});
        game::ConfigManager::Ins().LoadAllConfig(assets);
    }

    // Made on first use and then reused, so all nodes of a test share one root. The test framework
    // builds a new fixture for each test, so the pointer starts as null again.
    engine::GameObject* Canvas() {
        if (!canvas_) {
            canvas_ = engine::GameObject::Create("Canvas");
            canvas_->AddComponent<engine::ui::Canvas>();
        }
        return canvas_;
    }
    // An interface object under the canvas, centred at `centre` (canvas units from the middle) of that size.
    engine::GameObject* Node(const std::string& name, engine::Vec2 size, engine::Vec2 centre = engine::Vec2(0.f),
                             engine::GameObject* parent = nullptr) {
        // A null parent means the canvas, so Node("btn", {100, 60}) gives a 100 by 60 object in
        // its middle.
        auto* obj = engine::GameObject::Create(name, parent ? parent : Canvas());
        auto* rt = engine::ui::RectTransform::Of(obj);
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(centre);
        return obj;
    }

    // Filled only between SetUp and TearDown, so it must not be dereferenced outside them.
    std::optional<engine::LogCapture> log;

private:
    engine::GameObject* canvas_ = nullptr;
};
