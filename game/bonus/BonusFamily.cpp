/*
 * Builds the settings row for each bonus level. Every function starts from the defaults in
 * BonusFamily, overrides only what differs and returns the row by value, so changing a default
 * changes every row that does not set that field. Timing triples are in the order menu, banner,
 * openYuans.
 */
#include "game/bonus/BonusFamily.h"

namespace {
// Negative because 0 already means at once.
constexpr float kNever = BonusFamily::kNever;
constexpr const char* kPlace = "点击区域放置";
}  // namespace

BonusFamily BonusFamily::Standard() { return {}; }

BonusFamily BonusFamily::FakeMoney() {
  BonusFamily f;
  f.startHint = "点击假币";
  f.placeHint = kPlace;
  // Only the ad box event is dropped; menu and banner keep their 2 seconds.
  f.onWin.openYuans = f.onLoss.openYuans = kNever;
  return f;
}

BonusFamily BonusFamily::SafeOpen() {
  BonusFamily f;
  f.startHint = "左右滑动转动轮盘";
  f.placeHint = kPlace;
  f.creationHidesTutorial = false;
  return f;
}

BonusFamily BonusFamily::Untangle() {
  BonusFamily f;
  f.startHint = "拖动末尾解开缠绕";
  f.placeHint = kPlace;
  // A win shows the menu at once, with the banner and the event 2 seconds later.
  f.onWin = {0, 2, 2};
  f.winHaptic = false;
  f.failAd.clear();  // the ropes cannot be lost
  return f;
}

BonusFamily BonusFamily::RaceGraph() {
  BonusFamily f;
  f.failTitle = "下次好运!";
  f.placeHint = kPlace;
  f.onWin = f.onLoss = {0, 0, 0};
  return f;
}

BonusFamily BonusFamily::RotateGraph() {
  BonusFamily f;
  f.startHint = "点击上下翻转";
  f.onWin = f.onLoss = {0, 0, 0};
  // Matches the default wait after a paid reward, so both exits take equally long.
  f.leaveAfterUnpaid = 2;
  return f;
}

BonusFamily BonusFamily::Hacking() {
  BonusFamily f;
  f.onWin = {0, 2, 2};
  f.winAd = "level_win";
  f.leaveAfterUnpaid = 0;
  // With leaveHaptic off, the haptic moves from the scene change to the continue press.
  f.continueHaptic = true;
  f.leaveHaptic = false;
  return f;
}

BonusFamily BonusFamily::Office() {
  BonusFamily f;
  f.startHint = "滑动寻找密码";
  f.onWin = {0, 2, 2};
  // A lost search opens its end menu when the door animation ends.
  f.onLoss = {kNever, kNever, kNever};
  return f;
}

BonusFamily BonusFamily::Sort() {
  BonusFamily f;
  f.startHint = "点击拿起资金";
  f.onWin = {0, 2, 0};
  f.failAd.clear();  // sorting cannot be lost
  f.leaveAfterUnpaid = 2;
  f.killTweensOnLeave = true;
  return f;
}

BonusFamily BonusFamily::Match() {
  BonusFamily f;
  f.onWin = {0, 2, kNever};
  // A loss brings up the menu alone, without banner or event.
  f.onLoss = {0, kNever, kNever};
  f.analytics = false;
  f.winAd.clear();
  f.failAd.clear();
  f.tripleMarksAdState = false;
  f.closeLoadMsgOnDisable = false;
  return f;
}

BonusFamily BonusFamily::BestCurrency() {
  BonusFamily f;
  f.startHint = "点击拿起资金";
  // Cash of 5000 gives 500 here against 1000 with the default divisor, before the cap.
  f.rewardDivisor = 10;
  f.onWin = f.onLoss = {0, 0, kNever};
  f.analytics = false;
  f.winAd.clear();
  f.failAd.clear();
  f.leaveAfterPaid = 1.5f;
  f.closeLoadMsgOnDisable = false;
  return f;
}
