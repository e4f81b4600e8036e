#pragma once
// A bot that plays the real game through its input. Each frame it looks at what the screen
// shows (the loaded scene, the day's menu, the station, the chart's head price, which buttons are
// up) and presses what a player would press, with the same pointer events a mouse makes. It never
// calls the game's operations: every change of the game goes through a press.
//
// It also keeps the record of the run: one row per day played and the run's totals.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class HeadlessDriver;
}  // namespace engine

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

class AutoPlayer {
 public:
  AutoPlayer(engine::HeadlessDriver& driver, AutoplayStrategy strategy);

  // Looks, presses when a press is due, and steps the engine one frame.
  void Frame();

  const std::vector<AutoplayDay>& days() const { return days_; }
  const AutoplayTotals& totals() const { return totals_; }
  const std::vector<AutoplayPurchase>& purchases() const { return purchases_; }
  AutoplayStrategy strategy() const { return strategy_; }
  // Seconds of game time since the scene or the screen last changed in a way the bot follows.
  float stuckSeconds() const { return stuck_; }
  // The paths of the buttons a player could press now, for a message when the bot is stuck.
  std::string DescribeScreen() const;

 private:
  // The press under way: down on one frame, up on a later one.
  struct Press {
    bool active = false;
    engine::Vector2 point{};
    int framesLeft = 0;
    bool drag = false;  // moves `dragBy` once pressed, as a finger sliding sideways
    engine::Vector2 dragBy{};
  };

  void Decide();
  void DecideGameplay();
  void DecideStartMenu();
  void DecideTrading();
  void DecideBid();
  void DecideTrade();
  void DecideTax();
  void DecideExchange();
  void DecideResult();
  void DecideBonus();
  // The bonus games that do not end when left alone: one move each time.
  bool DecideUntangle();
  bool DecideSortMoney();
  void DecideOther();
  void DecideHome();
  void DecideShop();
  bool WantsToBuy(int64_t price) const;
  bool PressPopups();

  bool PressObject(engine::GameObject* go, int holdFrames = 1);
  bool PressNamed(const std::string& name, int holdFrames = 1);
  bool PressPath(const std::string& path, int holdFrames = 1);
  void HoldPointer(engine::Vector2 p, int frames);
  // Down at `from`, moves to `to` over `frames` frames, up there.
  void DragPointer(engine::Vector2 from, engine::Vector2 to, int frames);

  void TrackDays();
  void FinishPendingDay();

  engine::HeadlessDriver& driver_;
  AutoplayStrategy strategy_;
  Press press_;
  // The drag under way (a rope's end).
  struct Drag {
    bool active = false;
    engine::Vector2 from{}, to{};
    int frames = 0, done = 0;
  };
  Drag drag_;
  int plannedTo_ = -1;  // sort money: where the bundle in hand goes
  float cooldown_ = 0;  // seconds until the next press may start
  float stuck_ = 0;

  // The day being played.
  int lastScene_ = -1;
  int lastMenu_ = -1;
  int32_t dayLevel_ = 0, dayWeekday_ = 0;
  int32_t bonusLevel_ = 0, bonusWeekday_ = 0;
  int32_t bonusMove_ = 0;  // step of the plain play of a bonus level the bot has no plan for
  std::string lastSceneName_;
  bool pending_ = false;
  AutoplayDay pendingDay_;
  std::vector<std::string> stations_;
  bool adOpen_ = false;
  bool offerTried_ = false;  // the current screen's rewarded offer was pressed once

  // Trading memory of the current day.
  std::deque<int64_t> prices_;
  int64_t boughtAt_ = 0;
  float exchangeWait_ = 0;

  // Shopping: the shops still to visit on this trip, and what the shop in front of the bot
  // has shown so far.
  std::vector<std::string> shopQueue_;
  bool tripPlanned_ = false;
  int32_t shopSeen_ = 0;
  int32_t shopLastIndex_ = -1;
  std::vector<int32_t> shopTried_;
  int32_t shopOwnedBefore_ = -1;
  AutoplayPurchase shopPending_;
  std::vector<AutoplayPurchase> purchases_;
  bool cityVisited_ = false;
  float leavingSince_ = 0;
  bool leaving_ = false;
  std::string leavingTo_;  // the shop that press was for, to try again when it missed  // a press that changes the
                           // scene was made; wait for the new one

  std::vector<AutoplayDay> days_;
  AutoplayTotals totals_;
};
