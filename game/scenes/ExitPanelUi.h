#pragma once
// The exit panel's own canvas with QuitUI, kept across every scene load from the start-up scene
// on; the confirmation under it is hidden until the back key. Its objects' paths are in
// ExitPanelPaths.
class QuitUI;

class ExitPanelUi {
 public:
  // Above the game and its fader, under the toast and the publisher's ads.
  static constexpr int kSorting = 15000;

  static QuitUI* Build();
};
