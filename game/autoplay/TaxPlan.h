#pragma once
// The tax wheel: a tap stops the needle. Careful waits for the lowest rates, greedy takes a low
// one, idle stops it near the top.
#include "game/autoplay/StationPlan.h"

class TaxPlan : public StationPlan {
 public:
  TaxPlan(AutoplayStrategy strategy, AutoplayNotes& notes)
      : StationPlan(strategy, notes, GameManager::GameState::Tax) {}
  const char* name() const override { return "tax"; }

 protected:
  void Play(AutoplayScreen& screen) override;
};
