#pragma once
// The standard bonus level menu: the start button closes the start menu and shows the hint,
// the first interaction hides it. Subclasses override the three steps.
#include "game/bonus/BonusMenu.h"

class UIBonus : public BonusMenu {
 public:
  explicit UIBonus(BonusFamily family = BonusFamily::Standard()) : BonusMenu(std::move(family)) {}

  // Start button (or the mini-game when its opening camera move ends).
  virtual void StartLevel();
  // The player's first interaction.
  virtual void StartedClicking();

 protected:
  void Created() override;
};
