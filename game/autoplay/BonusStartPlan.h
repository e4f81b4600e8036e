#pragma once
// What every bonus level shares: a start button, and a continue button at its end (the greedy
// bot first tries the rewarded triple once).
#include "game/autoplay/AutoplayPlan.h"
#include "game/autoplay/AutoplayRecord.h"

class BonusStartPlan : public AutoplayPlan {
 public:
  explicit BonusStartPlan(AutoplayStrategy strategy) : strategy_(strategy) {}
  const char* name() const override { return "bonus start"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;

 private:
  AutoplayStrategy strategy_;
};
