#pragma once
// The weekend sends the player home: the bot opens the store menu (which also clears the weekend
// greeting), takes it round its shops (idle: none), then goes back to the desk.
#include <string>
#include <vector>

#include "game/autoplay/AutoplayPlan.h"
#include "game/autoplay/AutoplayRecord.h"

class HomePlan : public AutoplayPlan {
 public:
  // The paths of the store menu's buttons, in the order the bot visits the shops.
  static const std::vector<std::string>& Trip();

  explicit HomePlan(AutoplayStrategy strategy) : strategy_(strategy) {}
  const char* name() const override { return "home"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;
  void ScreenChanged(const AutoplayScreen& screen, int fromScene, int fromMenu) override;

 private:
  AutoplayStrategy strategy_;
  // The shops still to visit on this weekend's trip.
  std::vector<std::string> queue_;
  bool planned_ = false;
  std::string leavingTo_;  // the shop button the leaving press was for, to try again when it missed
};
