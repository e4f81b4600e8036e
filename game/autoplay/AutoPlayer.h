#pragma once
// A bot that plays the real game through its input. Each frame it looks at what the screen
// shows (the loaded scene, the day's menu, the station, the chart's head price, which buttons are
// up) and presses what a player would press, with the same pointer events a mouse makes. It never
// calls the game's operations: every change of the game goes through a press.
//
// The player itself only dispatches: each screen has a plan of its own (AutoplayPlan), asked in a
// fixed order, and all of them see and press through one AutoplayScreen. The record of the run
// (one row per day played and the run's totals) is kept by an AutoplayDiary.
#include <memory>
#include <string>
#include <vector>

#include "game/autoplay/AutoplayDiary.h"
#include "game/autoplay/AutoplayPlan.h"
#include "game/autoplay/AutoplayRecord.h"
#include "game/autoplay/AutoplayScreen.h"

namespace engine {
class HeadlessDriver;
}  // namespace engine

class AutoPlayer {
 public:
  AutoPlayer(engine::HeadlessDriver& driver, AutoplayStrategy strategy);

  // Every plan for `strategy`, in the order the player asks them.
  static std::vector<std::unique_ptr<AutoplayPlan>> MakePlans(AutoplayStrategy strategy, AutoplayNotes& notes);

  // Looks, presses when a press is due, and steps the engine one frame.
  void Frame();

  const std::vector<AutoplayDay>& days() const { return diary_.days(); }
  const AutoplayTotals& totals() const { return notes_.totals; }
  const std::vector<AutoplayPurchase>& purchases() const { return notes_.purchases; }
  AutoplayStrategy strategy() const { return strategy_; }
  // Seconds of game time since the scene or the screen last changed in a way the bot follows.
  float stuckSeconds() const { return screen_.secondsOnScreen(); }
  // The plan that made the last decision ("" before the first).
  const char* lastPlan() const { return lastPlan_; }
  // The plan that decided last and the paths of the buttons a player could press now, for a
  // message when the bot is stuck.
  std::string DescribeScreen() const;

 private:
  void Decide();

  engine::HeadlessDriver& driver_;
  AutoplayStrategy strategy_;
  AutoplayScreen screen_;
  AutoplayNotes notes_;
  std::vector<std::unique_ptr<AutoplayPlan>> plans_;
  AutoplayDiary diary_;
  const char* lastPlan_ = "";
  int lastScene_ = -1;
  int lastMenu_ = -1;
};
