#pragma once
// The graph race: a bet on one of three lines, which then race on their own. Careful backs the
// first line, greedy the third, idle the second.
#include "game/autoplay/AutoplayPlan.h"
#include "game/autoplay/AutoplayRecord.h"

class GraphRacePlan : public AutoplayPlan {
 public:
  explicit GraphRacePlan(AutoplayStrategy strategy) : strategy_(strategy) {}
  const char* name() const override { return "graph race"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;

 private:
  AutoplayStrategy strategy_;
};
