#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// Fresh world and clock for each test; the console log stays quiet.
class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetConsole(false);
        engine::Engine::Reset();
    }
    void TearDown() override { engine::Engine::Reset(); }
    void Frame(float dt = 1.f / 60.f) { engine::Engine::Step(dt); }
    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
};
