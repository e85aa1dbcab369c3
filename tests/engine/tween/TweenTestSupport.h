#pragma once
// Shared fixture of the tween tests: a clean library before each test and a frame stepper.
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::TweenManager::Instance().KillAll(); }
    void TearDown() override { Engine::TweenManager::Instance().KillAll(); }

    // Steps whole frames of dt seconds (game and real time alike) until seconds have passed.
    static void Run(double seconds, float dt = 1.0f / 60.0f) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) Engine::TweenManager::Instance().Advance(dt, dt);
    }
    static void Frame(float dt) { Engine::TweenManager::Instance().Advance(dt, dt); }
};
