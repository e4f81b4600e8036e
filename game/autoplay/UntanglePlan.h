#pragma once
// Untangle, which does not end when left alone: carry one rope to its place in the order (rope a
// on end point a), moving a rope that stands in the way to a free point first.
#include <utility>
#include <vector>

#include "game/autoplay/AutoplayPlan.h"

class TangleManager;

class UntanglePlan : public AutoplayPlan {
 public:
  // The next carry as (rope, end point), given the end point each rope lies on (-1: none) and
  // the number of end points; (-1, -1) when no carry helps.
  static std::pair<int, int> NextCarry(const std::vector<int>& pointOfRope, int points);

  const char* name() const override { return "untangle"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;

 private:
  static TangleManager* Playing(const AutoplayScreen& screen);
};
