#pragma once
// The safe-crack level's menus: the bonus frame with the safe's row (the turning hint, and only
// the end menu hidden at creation). The safe closes the start menu when its camera arrives.
#include "engine/core/Ref.h"
#include "game/bonus/UIBonus.h"

class SafeCrack;

class UISafeOpen : public UIBonus {
 public:
  UISafeOpen() : UIBonus(BonusFamily::SafeOpen()) {}

  engine::Ref<SafeCrack> safeCrackManager;  // not used by the menu
};
