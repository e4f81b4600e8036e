#pragma once
// How one bonus level's menu controller differs from the standard one. Every bonus level runs
// the same sequence (start menu, hint, game, end menu, pay, leave); the rows below are the only
// differences between them, so each mini-game's controller states its row and nothing else of
// the menus.
#include <cstdint>
#include <string>

struct BonusFamily {
  // A step that does not happen.
  static constexpr float kNever = -1;

  // Seconds after the end of the game until each part of the end menu appears (0: at once).
  struct EndTimings {
    float menu = 2;       // the end menu panel
    float banner = 2;     // the result banner
    float openYuans = 2;  // the "OPENYUANS" event (the native ad box)
  };

  // ---- start of play ----
  std::string startHint;              // tutorial text when play starts; empty keeps the scene's
  std::string placeHint;              // tutorial text after the first interaction; empty keeps it
  bool creationHidesTutorial = true;  // creation hides the hint and finger (else only the end menu)

  // ---- reward ----
  int64_t rewardDivisor = 5;  // the reward is the cash divided by this, capped

  // ---- end menu ----
  std::string winTitle = "成功!";
  std::string failTitle = "失败!";
  EndTimings onWin{};
  EndTimings onLoss{};
  bool winHaptic = true;
  bool analytics = true;

  // ---- ad names (empty: no leaving ad) ----
  std::string winAd = "game_win";
  std::string failAd = "game_fail";

  // ---- leaving ----
  float leaveAfterPaid = 2;       // seconds from continue to the scene change when a reward is paid
  float leaveAfterUnpaid = 0.5f;  // ... when nothing is paid
  bool continueHaptic = false;    // a button haptic on continue
  bool leaveHaptic = true;        // a light haptic on the scene change
  bool killTweensOnLeave = false;
  bool tripleMarksAdState = true;     // a triple-reward request suppresses the leaving ad
  bool closeLoadMsgOnDisable = true;  // unloading the scene closes the native ad box

  // The rows, one per menu controller.
  static BonusFamily Standard();      // the plain frame
  static BonusFamily FakeMoney();     // table of bills
  static BonusFamily SafeOpen();      // safe crack
  static BonusFamily Untangle();      // ropes
  static BonusFamily RaceGraph();     // three lines race
  static BonusFamily RotateGraph();   // flip the screen
  static BonusFamily Hacking();       // upload the virus
  static BonusFamily Office();        // info theft
  static BonusFamily Sort();          // sort money
  static BonusFamily Match();         // currency pairs
  static BonusFamily BestCurrency();  // strongest currency
};
