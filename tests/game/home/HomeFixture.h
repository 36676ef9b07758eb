/*
 * Gives tests a common starting state on top of WorldTest and takes it down again. Derived
 * fixtures run this SetUp before their own and this TearDown last, because their objects live in
 * the world it manages. PictureRoot, Canvas and Child are helpers for the test bodies, and
 * TearDown restores the asset root whether or not it was switched.
 */
#pragma once
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "TestWorld.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Canvas.h"
#include "game/foundation/config/ConfigManager.h"

// A fresh world, store and tables for each test; the log is captured. PictureRoot() switches the asset root to
// a folder of its own holding the given 8 x 8 pictures.
class HomeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
        // The clock stands still, so results that depend on the day are the same on each run.
        // int64_t keeps the multiplication in 64 bits, since the product exceeds 32.
        engine::WallClock::Set(std::make_shared<engine::FixedClock>(int64_t{1798279200} * 1000));
        log.emplace();
        std::vector<std::optional<game::ConfigTextAsset>> tables = {game::ConfigTextAsset{
            "rank", R"({"rank": {"1": {"ID": 1, "level": 1}, "2": {"ID": 2, "level": 20}, "3": {"ID": 3, "level": 50}}})"}};
        game::ConfigManager::Ins().LoadAllConfig(tables);
    }
    void TearDown() override {
        log.reset();
        engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
        engine::WallClock::Set(nullptr);
        WorldTest::TearDown();
        // root is empty unless PictureRoot ran. The folder goes only after the asset manager has
        // left it.
        if (!root.empty()) std::filesystem::remove_all(root);
    }

    // The process id keeps test processes running side by side apart. With no addresses the folder
    // is not even created, so loads from it fail. A failed ASSERT leaves only this function,
    // before SetRoot, and the calling test goes on.
    void PictureRoot(const std::vector<std::string>& addresses) {
        root = std::filesystem::temp_directory_path() / ("vandra_home_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        for (const auto& address : addresses) {
            auto file = root / address;
            std::filesystem::create_directories(file.parent_path());
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
            ASSERT_NE(s, nullptr);
            ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
            SDL_FreeSurface(s);
        }
        engine::AssetManager::SetRoot(root);
    }

    // Made on first use and then shared by the whole test.
    engine::GameObject* Canvas() {
        if (!canvas_) {
            canvas_ = engine::GameObject::Create("Canvas");
            canvas_->AddComponent<engine::ui::Canvas>();
        }
        return canvas_;
    }
    template <class T>
    T* Child(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent)->AddComponent<T>();
    }

    // An optional lets the capture start in SetUp and end in TearDown, not with the fixture
    // object.
    std::optional<engine::LogCapture> log;
    std::filesystem::path root;

private:
    engine::GameObject* canvas_ = nullptr;
};
