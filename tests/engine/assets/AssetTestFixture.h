/*
 * Points the asset manager at a folder made for one test, lets the test fill it through Write,
 * then restores the default root and deletes the folder.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestWorld.h"
#include "engine/assets/AssetManager.h"

// A fresh world with the asset root in a private temporary folder.
class AssetTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "vandra-assets-XXXXXX").string();
        // mkdtemp replaces the X letters in place, so root_ can be taken from the buffer only
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        engine::AssetManager::SetRoot(root_);
    }
    void TearDown() override {
        engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
        std::error_code ec;
        // With an error code a failed removal does not throw, so the base TearDown still runs.
        std::filesystem::remove_all(root_, ec);
        WorldTest::TearDown();
    }
    std::filesystem::path Write(const std::string& relative, const std::string& bytes) {
        std::filesystem::path p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    std::filesystem::path root_;
};
