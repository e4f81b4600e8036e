#pragma once
// What the bot plays by and what it keeps of a run: the strategy, one row per day played, the
// items it bought and the run's totals.
#include <cstdint>
#include <string>
#include <vector>

enum class AutoplayStrategy {
  Careful,  // buys on dips, sells at the target, buys possessions with four weeks of targets in hand
  Greedy,   // all-in stakes, every ad, the first affordable item
  Idle,     // plays each day badly: the floor of the economy
};

// Parses "careful", "greedy" or "idle"; false for anything else.
bool ParseAutoplayStrategy(const std::string& name, AutoplayStrategy& out);
const char* AutoplayStrategyName(AutoplayStrategy s);

// One played day, as the run's report shows it.
struct AutoplayDay {
  int32_t day = 0;
  int32_t weekday = 0;
  std::string station;  // the stations the day passed ("bid+trade"), "weekend" or the bonus scene
  int64_t target = 0;
  bool won = false;
  int64_t cash = 0;
  int64_t netWorth = 0;
  int64_t weeklyIncome = 0;
  double coins = 0;
  int32_t possessions = 0;
};

// One item the bot bought.
struct AutoplayPurchase {
  int32_t day = 0;
  std::string kind;  // the shop's purchase-status key ("house", "car", ...)
  std::string item;
  int64_t price = 0;
};

struct AutoplayTotals {
  int32_t daysWon = 0;
  int32_t daysLost = 0;
  int32_t adsWatched = 0;
  int32_t bonusWon = 0;
  int32_t bonusLost = 0;
  int32_t purchases = 0;
};

// What the plans note while they play, for the record: the stations of the day under way, the
// ads watched and the purchases that went through.
struct AutoplayNotes {
  std::vector<std::string> stations;
  AutoplayTotals totals;
  std::vector<AutoplayPurchase> purchases;
};
