#pragma once
// The day's result: the greedy bot tries the rewarded bonus once, then every bot goes on.
#include "game/autoplay/AutoplayPlan.h"
#include "game/autoplay/AutoplayRecord.h"

class ResultPlan : public AutoplayPlan {
 public:
  explicit ResultPlan(AutoplayStrategy strategy) : strategy_(strategy) {}
  const char* name() const override { return "result"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;

 private:
  AutoplayStrategy strategy_;
};
