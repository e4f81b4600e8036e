#pragma once
// The persistent UI under the game controller's object: the day's four menus, the money and
// coin bars, the result window, the popups of the day and the fader. Built once, in the
// start-up scene, and kept across every scene load.
//
// Stable paths other parts look up (and add their own panels under):
//   "UI-6"                      the controller's canvas (UIManager, DashboardManager)
//   "UI-6/Start"                the start menu;  "UI-6/Start/Play" its play button
//   "UI-6/Start/RentMenu"       the rent window; "UI-6/Start/RentCollectPanel"
//   "UI-6/Gameplay"             the trading menu (target, purse and progress bars)
//   "UI-6/Result"               the won and lost menus' result window
//   "UI-6/Result/Panel/Continue" the continue button
//   "UI-6/MoneyBar", "UI-6/BtcBar", "UI-6/LevelText"
//   "Fader"                     the fade overlay, a canvas of its own above every game canvas
class UIManager;

class PersistentUi {
 public:
  static constexpr const char* kCanvas = "UI-6";
  static constexpr const char* kFader = "Fader";
  static constexpr int kCanvasSorting = 10;
  static constexpr int kFaderSorting = 10000;

  // Creates the controller object with its components and every panel, and fills the
  // controller's scene-set fields.
  static UIManager* Build();
};
