#pragma once
// The rotate graph's menus: the start button starts play with the hint "点击上下翻转"; the
// first tap hides the finger.
#include "game/bonus/BonusMenu.h"

class RotateGraphManager;

class RotateGraphUI : public BonusMenu {
 public:
  engine::Ref<RotateGraphManager> tangleManager;

  RotateGraphUI() : BonusMenu(BonusFamily::RotateGraph()) {}

  void StartSorting();
  void StartedClicking();
  void NextTutorial();
};
