#pragma once
// What every trading station's plan shares: it applies while the day is played at its station,
// and notes the station (the plan's name: "bid", "trade", ...) for the day's row before it decides.
#include "game/autoplay/AutoplayPlan.h"
#include "game/autoplay/AutoplayRecord.h"
#include "game/trading/GameManager.h"

class StationPlan : public AutoplayPlan {
 public:
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) final;

 protected:
  StationPlan(AutoplayStrategy strategy, AutoplayNotes& notes, GameManager::GameState station)
      : strategy_(strategy), notes_(notes), station_(station) {}
  // The station's own decision.
  virtual void Play(AutoplayScreen& screen) = 0;

  AutoplayStrategy strategy_;

 private:
  AutoplayNotes& notes_;
  GameManager::GameState station_;
};
