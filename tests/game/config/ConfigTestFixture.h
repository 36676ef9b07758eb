/*
 * Gives config tests an empty ConfigManager and a log they can read: Load passes JSON text to
 * LoadAllConfig, and Texts and TextsAt return the captured messages in order. log() works only
 * between SetUp and TearDown, since it dereferences the optional that holds the capture.
 */
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"

// A fresh registry for each test, with the log captured and the console quiet.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsole(false);
        game::ConfigManager::ResetInstance();
        // Comes after the reset, so lines written by the reset are not among those a test counts.
        log_.emplace();
    }
    void TearDown() override {
        log_.reset();
        game::ConfigManager::ResetInstance();
    }

    game::ConfigManager& cm() { return game::ConfigManager::Ins(); }
    engine::LogCapture& log() { return *log_; }

    // Loads (name, text) pairs as text assets.
    void Load(const std::vector<std::pair<std::string, std::string>>& files) {
        // LoadAllConfig accepts entries without a value; here each one is filled.
        std::vector<std::optional<game::ConfigTextAsset>> assets;
        for (const auto& [name, text] : files) assets.emplace_back(game::ConfigTextAsset{name, text});
        cm().LoadAllConfig(assets);
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& line : log_->lines()) texts.push_back(line.text);
        return texts;
    }
    std::vector<std::string> TextsAt(engine::LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& line : log_->lines())
            if (line.level == level) texts.push_back(line.text);
        return texts;
    }

private:
    std::optional<engine::LogCapture> log_;
};
