#pragma once
// The coin station runs by itself: the bot only notes that the day passed it.
#include "game/autoplay/StationPlan.h"

class BitcoinPlan : public StationPlan {
 public:
  BitcoinPlan(AutoplayStrategy strategy, AutoplayNotes& notes)
      : StationPlan(strategy, notes, GameManager::GameState::Bitcoin) {}
  const char* name() const override { return "bitcoin"; }

 protected:
  void Play(AutoplayScreen&) override {}
};
