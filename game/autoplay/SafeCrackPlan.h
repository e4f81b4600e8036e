#pragma once
// The safe: hold and slide right, and the dial turns steadily until it stops on each number.
#include "game/autoplay/AutoplayPlan.h"

class SafeCrackPlan : public AutoplayPlan {
 public:
  const char* name() const override { return "safe crack"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;
};
