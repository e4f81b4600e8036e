#pragma once
// Any scene away from the desk without a plan of its own (the mine, the city's lots): the bot
// goes back to its desk.
#include "game/autoplay/AutoplayPlan.h"

class ElsewherePlan : public AutoplayPlan {
 public:
  // Neither the character choice, the desk nor a bonus level.
  static bool Away(const AutoplayScreen& screen);

  const char* name() const override { return "elsewhere"; }
  bool AppliesTo(const AutoplayScreen& screen) const override { return Away(screen); }
  bool Decide(AutoplayScreen& screen) override;
};
