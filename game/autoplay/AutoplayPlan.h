#pragma once
// One of the bot's plans: how it plays one screen of the game (the desk, a trading station, a
// shop, a bonus level, a window over the desk). The player asks its plans in a fixed order; the
// first that applies to the screen and takes the turn decides the look.
class AutoplayScreen;

class AutoplayPlan {
 public:
  virtual ~AutoplayPlan() = default;
  // A short name for messages and tests ("desk", "shop", "sort money").
  virtual const char* name() const = 0;
  // Whether the screen shows what this plan plays.
  virtual bool AppliesTo(const AutoplayScreen& screen) const = 0;
  // Presses what is due now, or waits. True when the plan took the turn (a press made or a wait
  // chosen); false leaves it to the plans after this one.
  virtual bool Decide(AutoplayScreen& screen) = 0;
  // The scene or the menu changed; `fromScene` and `fromMenu` are what was shown before.
  virtual void ScreenChanged(const AutoplayScreen& screen, int fromScene, int fromMenu) {
    (void)screen;
    (void)fromScene;
    (void)fromMenu;
  }
};
