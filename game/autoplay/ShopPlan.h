#pragma once
// In a shop: buy what the strategy wants of each item once round the row, then leave. Careful
// keeps four weeks of the day's target in hand, greedy buys what it can pay, idle buys nothing
// (the computer shop's machines, unlocked by the day rather than bought, are taken by all).
#include <cstdint>
#include <vector>

#include "game/autoplay/AutoplayPlan.h"
#include "game/autoplay/AutoplayRecord.h"

class ShopPlan : public AutoplayPlan {
 public:
  ShopPlan(AutoplayStrategy strategy, AutoplayNotes& notes) : strategy_(strategy), notes_(notes) {}
  const char* name() const override { return "shop"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;
  void ScreenChanged(const AutoplayScreen& screen, int fromScene, int fromMenu) override;

  // Whether the strategy spends `price` of the cash in hand.
  bool WantsToBuy(const AutoplayScreen& screen, int64_t price) const;

 private:
  AutoplayStrategy strategy_;
  AutoplayNotes& notes_;
  // What the shop in front of the bot has shown so far.
  int32_t seen_ = 0;
  int32_t lastIndex_ = -1;
  std::vector<int32_t> tried_;
  // The purchase pressed last, counted once the status strings show it.
  int32_t ownedBefore_ = -1;
  AutoplayPurchase pending_;
};
