#pragma once
// The gift window with its prize wheel: the greedy bot tries its rewarded spin once, then every
// bot goes on.
#include "game/autoplay/AutoplayPlan.h"
#include "game/autoplay/AutoplayRecord.h"

class WheelPlan : public AutoplayPlan {
 public:
  explicit WheelPlan(AutoplayStrategy strategy) : strategy_(strategy) {}
  const char* name() const override { return "wheel"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;

 private:
  AutoplayStrategy strategy_;
};
