#pragma once
// The exit panel's own canvas, kept across every scene load from the start-up scene on:
//   "ExitPanel"                 the canvas with QuitUI
//   "ExitPanel/Quit"            the confirmation (hidden until the back key)
//   ".../Panel/Affirm", ".../Panel/Cancel", ".../Panel/UserAgreement", ".../Panel/PrivacyPolicy",
//   ".../Panel/MoreGames" (channel "oppo"), ".../Panel/Email" (channel "vivo")
class QuitUI;

class ExitPanelUi {
 public:
  static constexpr const char* kCanvas = "ExitPanel";
  // Above the game and its fader, under the toast and the publisher's ads.
  static constexpr int kSorting = 15000;

  static QuitUI* Build();
};
