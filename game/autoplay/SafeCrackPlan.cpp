/*
 * Repeats one rightward hold-and-slide on each decision until the safe reports gameOver, and
 * claims the turn even when it does nothing.
 */
#include "game/autoplay/SafeCrackPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/bonus/SafeCrack.h"

bool SafeCrackPlan::AppliesTo(const AutoplayScreen& screen) const {
  return screen.InBonusLevel() && screen.FindOfType<SafeCrack>();
}

bool SafeCrackPlan::Decide(AutoplayScreen& screen) {
  SafeCrack* safe = screen.FindOfType<SafeCrack>();
  if (safe && !safe->gameOver) screen.HoldAndSlide({440, 700}, 240, {200, 0});
  return true;
}
