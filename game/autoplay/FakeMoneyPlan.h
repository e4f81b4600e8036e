#pragma once
// Fake money: shred a bill while the lamp shows its forgery mark; the idle player shreds any bill.
#include "game/autoplay/AutoplayPlan.h"
#include "game/autoplay/AutoplayRecord.h"

class FakeMoneyPlan : public AutoplayPlan {
 public:
  explicit FakeMoneyPlan(AutoplayStrategy strategy) : strategy_(strategy) {}
  const char* name() const override { return "fake money"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;

 private:
  AutoplayStrategy strategy_;
};
