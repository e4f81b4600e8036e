#pragma once
// The bid: the stake for the day. Greedy goes all in (the rewarded all-in once), careful stakes
// the first step, idle nothing.
#include "game/autoplay/StationPlan.h"

class BidPlan : public StationPlan {
 public:
  BidPlan(AutoplayStrategy strategy, AutoplayNotes& notes)
      : StationPlan(strategy, notes, GameManager::GameState::Bid) {}
  const char* name() const override { return "bid"; }

 protected:
  void Play(AutoplayScreen& screen) override;
};
