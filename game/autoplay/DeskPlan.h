#pragma once
// The desk's start menu: once a week a visit to the city's lots (for the rent they pay), the
// greedy bot's one try at the free money, then the day's play.
#include "game/autoplay/AutoplayPlan.h"
#include "game/autoplay/AutoplayRecord.h"

class DeskPlan : public AutoplayPlan {
 public:
  explicit DeskPlan(AutoplayStrategy strategy) : strategy_(strategy) {}
  const char* name() const override { return "desk"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;

 private:
  AutoplayStrategy strategy_;
  bool cityVisited_ = false;  // on this week's first day
};
