/*
 * Sets up what the pool tests share: a temporary asset folder with small JSON templates, a pool
 * built in a new world, and a parent to take objects under. SetUp points the asset manager at the
 * folder before it builds the pool, and TearDown undoes this in the opposite direction. The Take
 * helpers hide the asynchronous side of CheckPool by running frames until the task is done.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestWorld.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/pool/PoolRootBuilder.h"

// A fresh world with the pool's persistent object, a scene object "Level" to take objects under, and the
// asset root in a private folder holding a goose model and an effect.
class PoolTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "vandra-pool-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer, and pattern holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        engine::AssetManager::SetRoot(root_);
        Write("Assets/3dModel/animal_2001.json", R"({"name": "animal_2001", "position": [0, 0.5, 0],
            "components": [{"type": "Rigidbody"}, {"type": "Animator", "states": ["Idle", "Run"]}],
            "children": [{"name": "head"}]})");
        Write("Assets/3dEffect/Gold.json", R"({"name": "Gold", "scale": [2, 2, 2]})");
        pool = game::PoolRootBuilder::Build();
        level = engine::GameObject::Create("Level");
        level->transform().setPosition(engine::Vec3(10.f, 0.f, 5.f));
    }
    void TearDown() override {
        // The world goes first, while the asset root still points at the existing folder. The
        // folder is removed last, and the error code keeps a failed removal from throwing.
        WorldTest::TearDown();
        engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete when
        // Write returns.
        std::ofstream(p, std::ios::binary) << text;
    }

    // Takes under parent (Level when none) and runs frames until the take completes.
    engine::GameObject* Take(const std::string& tag, const std::string& address,
                             engine::GameObject* parent = nullptr) {
        // With no parent given, level must be alive, as it is dereferenced here.
        auto task = pool->CheckPool(&(parent ? parent : level.get())->transform(), tag, address);
        for (int i = 0; i < 8 && !task.IsDone(); ++i) Frame();
        // ASSERT can't be used in a function that returns a value, so a take that fails or needs
        // more than 8 frames is recorded here and answered with null.
        EXPECT_TRUE(task.IsSucceeded());
        return task.IsSucceeded() ? task.value().get() : nullptr;
    }
    engine::GameObject* TakeGoose() { return Take("animal_2001", "3dModel/animal_2001.json"); }

    std::filesystem::path root_;
    game::PoolManager* pool = nullptr;
    // A handle, because a scene load can destroy the object; tests then assign a new one.
    engine::Ref<engine::GameObject> level;
};
