#pragma once
// The windows that stand in the way of play (the notice of an unreadable save, the welcome back,
// the trade upgrade, the rent, the statistics, the review prompt and the settings), answered as a
// player who wants to get on would. The gift window's wheel has a plan of its own.
#include "game/autoplay/AutoplayPlan.h"
#include "game/autoplay/AutoplayRecord.h"

class WindowsPlan : public AutoplayPlan {
 public:
  explicit WindowsPlan(AutoplayStrategy strategy) : strategy_(strategy) {}
  const char* name() const override { return "windows"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;

 private:
  AutoplayStrategy strategy_;
};
