#pragma once
// Sort money, which does not end when left alone: search the few reachable layouts for the
// shortest way to one colour a stack and make its first move (a tap on the source stack, then one
// on the target).
#include <utility>
#include <vector>

#include "game/autoplay/AutoplayPlan.h"

class SortManager;

class SortMoneyPlan : public AutoplayPlan {
 public:
  // The colours of each stack's bundles, bottom first.
  using Layout = std::vector<std::vector<int>>;
  // The first move (from, to) of a shortest way to sort `start` with stacks of at most `height`
  // bundles; (-1, -1) when it is sorted already or cannot be sorted.
  static std::pair<int, int> FirstMove(const Layout& start, int height);

  const char* name() const override { return "sort money"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;

 private:
  static SortManager* Playing(const AutoplayScreen& screen);
  int plannedTo_ = -1;  // where the bundle in hand goes
};
