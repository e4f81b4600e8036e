#pragma once
// A rewarded ad plays to its end: the bot watches it like a player who wants the reward, then its
// button takes the reward. Each ad watched is counted.
#include "game/autoplay/AutoplayPlan.h"
#include "game/autoplay/AutoplayRecord.h"

class AdPlan : public AutoplayPlan {
 public:
  explicit AdPlan(AutoplayNotes& notes) : notes_(notes) {}
  const char* name() const override { return "ad"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;

 private:
  AutoplayNotes& notes_;
  int lastLook_ = -1;  // the look that last saw an ad
};
