#pragma once
// The untangle level's menus: no start menu; play and the hint "拖动末尾解开缠绕" begin as the
// scene opens, and the first grab hides the finger.
#include "game/bonus/BonusMenu.h"

class TangleManager;

class UntangleUI : public BonusMenu {
 public:
  engine::Ref<TangleManager> tangleManager;

  UntangleUI() : BonusMenu(BonusFamily::Untangle()) {}

  void StartSorting();
  void StartedClicking();
  void NextTutorial();

 protected:
  void Created() override;
};
