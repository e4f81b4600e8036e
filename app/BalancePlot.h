#pragma once
// The autoplay run's picture: cash and net worth against the day, drawn with the game's own
// software renderer and font into a PNG. A log scale is used when the values span more than
// three decades.
#include <string>
#include <vector>

#include "game/autoplay/AutoPlayer.h"

namespace engine {
class FontLibrary;
}

class BalancePlot {
 public:
  static constexpr int kDefaultWidth = 1200;
  static constexpr int kDefaultHeight = 800;

  // True when the values need a log axis: the largest over the smallest positive one exceeds 1000.
  static bool WantsLogScale(const std::vector<AutoplayDay>& days);

  // Writes the PNG; false with `error` set when it could not be drawn or written.
  static bool Write(const std::vector<AutoplayDay>& days, const std::string& title, engine::FontLibrary& fonts,
                    const std::string& path, std::string& error, int width = kDefaultWidth,
                    int height = kDefaultHeight);
};
