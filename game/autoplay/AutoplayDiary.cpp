/*
 * Turns frame-by-frame changes of scene and menu into one row per day. A result, a bonus level
 * left behind or the weekend opens a pending row, and a later arrival at the start menu completes
 * and stores it. Only one row is pending at a time, and the order of the checks in Follow matters.
 */
#include "game/autoplay/AutoplayDiary.h"

#include "engine/core/SceneManager.h"
#include "game/autoplay/AutoplayScreen.h"
#include "game/core/UIManager.h"
#include "game/possessions/DashboardManager.h"

using Scenes = UIManager::Scenes;
using Menu = UIManager::MenuSelect;

void AutoplayDiary::Follow(const AutoplayScreen& screen, int fromScene, int fromMenu, AutoplayNotes& notes) {
  const UIManager& ui = *screen.ui();
  const int scene = screen.scene();
  const int menu = static_cast<int>(ui.menuSelect);
  const bool atDesk = scene == static_cast<int>(Scenes::Gameplay);

  // The menu comparison makes this true only in the frame the result appears, and pending_ keeps a
  // second result from being counted before the row is closed.
  const bool decided = atDesk && menu != fromMenu && (ui.menuSelect == Menu::endWin || ui.menuSelect == Menu::endLose);
  if (decided && !pending_) {
    pending_ = true;
    pendingDay_ = {};
    pendingDay_.day = dayLevel_;
    pendingDay_.weekday = dayWeekday_;
    pendingDay_.target = ui.targetProfit;
    pendingDay_.won = ui.menuSelect == Menu::endWin;
    std::string s;
    for (const std::string& st : notes.stations) s += (s.empty() ? "" : "+") + st;
    // Stations "bid" and "tax" give "bid+tax"; a day without notes is recorded as "trade".
    pendingDay_.station = s.empty() ? "trade" : s;
    (pendingDay_.won ? notes.totals.daysWon : notes.totals.daysLost)++;
  }
  // A bonus level: decided when its scene is left with the level advanced.
  if (AutoplayScreen::IsBonusLevel(fromScene) && scene != fromScene && !pending_) {
    pending_ = true;
    pendingDay_ = {};
    pendingDay_.day = bonusLevel_;
    pendingDay_.weekday = bonusWeekday_;
    pendingDay_.won = ui.bonusEarnings > 0;
    // Still the name of the scene being left, because lastSceneName_ is updated further down.
    pendingDay_.station = lastSceneName_;
    (pendingDay_.won ? notes.totals.bonusWon : notes.totals.bonusLost)++;
  }
  const bool startMenu = atDesk && ui.menuSelect == Menu::start;
  const bool nextDay = startMenu && (fromScene != scene || fromMenu != menu);
  // Closing comes before the weekend check, so one frame can finish the previous day and open the
  // weekend. The weekend row itself stays open while weekDay is still 6.
  if (pending_ && nextDay && !(pendingDay_.station == "weekend" && ui.weekDay == 6)) Finish(screen);

  // The weekend day: rent, then home.
  if (startMenu && ui.weekDay == 6 && fromMenu != menu && !pending_) {
    pending_ = true;
    pendingDay_ = {};
    pendingDay_.day = ui.level;
    pendingDay_.weekday = 6;
    pendingDay_.won = true;
    pendingDay_.station = "weekend";
  }
  if (startMenu && fromMenu != menu) notes.stations.clear();
  // The day's number and weekday as the player starts it (a won day advances them at once).
  if (atDesk && ui.menuSelect == Menu::gameplay && fromMenu != menu) {
    dayLevel_ = ui.level;
    dayWeekday_ = ui.weekDay;
  }
  if (scene != fromScene) {
    lastSceneName_ = engine::SceneManager::GetActiveSceneName();
    if (AutoplayScreen::IsBonusLevel(scene)) {
      bonusLevel_ = ui.level;
      bonusWeekday_ = ui.weekDay;
    }
  }
}

void AutoplayDiary::Finish(const AutoplayScreen& screen) {
  const UIManager& ui = *screen.ui();
  pending_ = false;
  // Money is read on closing, not when the result appeared, so the row holds what the player has
  // at the next start menu.
  pendingDay_.cash = ui.longMoney;
  pendingDay_.coins = ui.myBTC;
  if (DashboardManager* d = ui.dashboardManager.Get()) {
    pendingDay_.netWorth = d->GetTotalValueOfItems();
    pendingDay_.weeklyIncome = d->GetWeeklyProfitAmount();
  } else {
    // Without a dashboard net worth falls back to cash, and the weekly income stays at its
    // default.
    pendingDay_.netWorth = ui.longMoney;
  }
  pendingDay_.possessions = screen.OwnedItems();
  days_.push_back(pendingDay_);
}
