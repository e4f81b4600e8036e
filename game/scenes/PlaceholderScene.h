#pragma once
// A scene whose content comes later: its name on a panel and a way back to Gameplay. Leaving a
// bonus-level placeholder finishes that day, as the bonus level itself does, so the run never
// sticks on it.
#include <string>

class PlaceholderScene {
 public:
  static void Build(int buildIndex, const std::string& name, bool bonusLevel);
};
