#pragma once
// The exchange: the card goes in while the pointer is held, then the bot waits for a rate its
// strategy likes, taking what comes once it has waited long enough.
#include "game/autoplay/StationPlan.h"

class ExchangePlan : public StationPlan {
 public:
  ExchangePlan(AutoplayStrategy strategy, AutoplayNotes& notes)
      : StationPlan(strategy, notes, GameManager::GameState::Exchange) {}
  const char* name() const override { return "exchange"; }

 protected:
  void Play(AutoplayScreen& screen) override;

 private:
  float waited_ = 0;  // seconds of looks at a rate since the card went in
};
