#pragma once
// The persistent UI under the game controller's object: the day's four menus, the money and
// coin bars, the result window, the popups of the day and the fader. Built once, in the
// start-up scene, and kept across every scene load.
//
// The paths other parts look up (and add their own panels under) are PersistentUiPaths
// (game/ui/PersistentUiPaths.h): the canvas "UI-6", the start menu and its buttons, the
// result window and its continue button, the money bar. "Fader" is the fade overlay, a canvas of
// its own above every game canvas.
#include "game/ui/PersistentUiPaths.h"

class UIManager;

class PersistentUi {
 public:
  static constexpr const char* kCanvas = PersistentUiPaths::kCanvas;
  static constexpr const char* kFader = PersistentUiPaths::kFader;
  static constexpr int kCanvasSorting = 10;
  static constexpr int kFaderSorting = 10000;

  // Creates the controller object with its components and every panel, and fills the
  // controller's scene-set fields.
  static UIManager* Build();
};
