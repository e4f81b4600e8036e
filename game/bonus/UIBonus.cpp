/*
 * Passes the start and the first interaction on to the steps of BonusMenu.
 */
#include "game/bonus/UIBonus.h"

void UIBonus::Created() { BonusMenu::Created(); }

void UIBonus::StartLevel() { OpenTutorial(); }

void UIBonus::StartedClicking() {
  HideTutorial();
  ShowPlaceHint();
}
