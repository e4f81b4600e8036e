#pragma once
// The chart: buy on a turn upwards near the recent low, sell at the day's target or when a gain
// starts to slip (idle: any turn up, the first gain). A paused chart waits for the press its tip
// asks for.
#include <cstdint>
#include <deque>

#include "game/autoplay/StationPlan.h"

class TradePlan : public StationPlan {
 public:
  // The head prices the plan remembers.
  static constexpr size_t kMemory = 12;

  TradePlan(AutoplayStrategy strategy, AutoplayNotes& notes)
      : StationPlan(strategy, notes, GameManager::GameState::Trade) {}
  const char* name() const override { return "trade"; }
  void ScreenChanged(const AutoplayScreen& screen, int fromScene, int fromMenu) override;

 protected:
  void Play(AutoplayScreen& screen) override;

 private:
  std::deque<int64_t> prices_;
  int64_t boughtAt_ = 0;
};
