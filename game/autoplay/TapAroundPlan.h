#pragma once
// A bonus level without a plan of its own: taps across the play area and a slow sideways slide,
// in turn, which ends most games one way or the other.
#include "game/autoplay/AutoplayPlan.h"

class TapAroundPlan : public AutoplayPlan {
 public:
  const char* name() const override { return "tap around"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;

 private:
  int move_ = 0;
};
