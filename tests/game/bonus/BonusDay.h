#pragma once
// Reaching a bonus level as a player does: a returning game on that day with `cash`, every
// trading machine owned (so no upgrade offer stands in the way), and the play button pressed.
#include <cstdint>
#include <string>

#include "game/ui/PersistentUiPaths.h"
#include "tests/support/GameHarness.h"

// Boots the harness as a returning game on `day` with `cash` and every trading machine owned, and
// lets the start menu settle; a test then opens its level itself.
inline void BootReturningDay(GameHarness& h, int32_t day, int64_t cash) {
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", day);
  h.prefs().SetString("pc", "11111");
  h.prefs().SetString("longmoney", std::to_string(cash));
  h.Boot();
  h.Advance(0.6f);
}

// Boots the harness and presses play; false when the play button could not be pressed.
inline bool OpenBonusDay(GameHarness& h, int32_t day, int64_t cash) {
  h.prefs().SetInt("weekday", 2);
  BootReturningDay(h, day, cash);
  const bool pressed = h.Click(PersistentUiPaths::kPlay);
  h.Advance(1.2f);
  return pressed;
}
