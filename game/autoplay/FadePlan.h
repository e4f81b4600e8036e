#pragma once
// While the screen fades between scenes (or before the game has started) it takes no presses: the
// bot waits, as a player would.
#include "game/autoplay/AutoplayPlan.h"

class FadePlan : public AutoplayPlan {
 public:
  const char* name() const override { return "fade"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen&) override { return true; }
};
