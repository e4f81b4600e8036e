#pragma once
// A fresh tween manager per test, made current for the Tweens factories.
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"

namespace engine {

class TweenFixture : public ::testing::Test {
 protected:
  void SetUp() override { TweenManager::SetCurrent(&manager); }
  void TearDown() override { TweenManager::SetCurrent(nullptr); }

  // n frames of dt seconds, scaled and unscaled alike.
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) manager.Update(dt, dt);
  }

  TweenManager manager;
};

}  // namespace engine
