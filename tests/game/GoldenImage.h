#pragma once
// Compares a small frame of the running game with its golden image, tests/golden/<name>.png
// (270 x 480): a pixel counts as different when a channel is off by more than kTolerance, and a
// frame fails when more than kMaxDiffering of its pixels are. On a failure the frame and a map
// of the differing pixels are written next to the other screenshots.
//
// Golden images change only on purpose:
//   FD_UPDATE_GOLDEN=1 build/game_tests --gtest_filter='*Screenshot*'
// writes the frames as the new goldens (look at them before committing).
#include <gtest/gtest.h>

#include <string>

namespace engine {
class Engine;
}

class GoldenImage {
 public:
  static constexpr int kWidth = 270, kHeight = 480;
  static constexpr int kTolerance = 40;
  static constexpr double kMaxDiffering = 0.005;

  static ::testing::AssertionResult Matches(engine::Engine& engine, const std::string& name);
};
