#pragma once
// One line of the graph race. Before the race it runs two frames (enough to show its opening
// price and the start of its first segment) and stops; in the race it runs to the right edge at
// twice the trading day's speed, inside the race's ceiling, and reports its final price.
#include "game/bonus/BonusPriceLine.h"

class RaceGraphManager;

class WindowGraphRace : public BonusPriceLine {
 public:
  int32_t myNo = 0;
  engine::Ref<RaceGraphManager> raceGraphManager;
  bool raceStarted = false;
  int32_t runTimes = 2;                              // runs a line may make before the race starts
  engine::Ref<engine::RectTransform> openingMarker;  // a level line at the opening price

  int32_t MaxY() const override;
  int32_t OpeningPrice() override;

 protected:
  void OnOpeningPrice(int32_t price) override;
  float SegmentDuration(float d, float H, bool firstSegment) const override;
  void OnHead(int32_t price, engine::Vector2 position) override;
  void OnRightEdge(int32_t price) override;
  bool MayRun() override { return runTimes > 0; }
  void AfterRun() override;
  void OnFlowStarted() override;
};
