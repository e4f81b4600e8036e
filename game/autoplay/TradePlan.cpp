/*
 * Keeps a short run of recent prices and trades on the turns in it. Each decision records the
 * price, answers a paused chart with the press that fits the holding, and otherwise waits for
 * three prices before it looks for a buy or a sale. The run is emptied when a new start menu comes
 * up.
 */
#include "game/autoplay/TradePlan.h"

#include <algorithm>

#include "game/autoplay/AutoplayScreen.h"
#include "game/core/UIManager.h"
#include "game/trading/Window_Graph.h"
#include "game/ui/DeskPaths.h"

void TradePlan::ScreenChanged(const AutoplayScreen& screen, int fromScene, int fromMenu) {
  (void)fromScene;
  // A new day's start menu: the last day's prices are no guide.
  UIManager* ui = screen.ui();
  if (screen.InScene(static_cast<int>(UIManager::Scenes::Gameplay)) && ui->menuSelect == UIManager::MenuSelect::start &&
      fromMenu != static_cast<int>(ui->menuSelect))
    prices_.clear();
}

void TradePlan::Play(AutoplayScreen& screen) {
  const UIManager& ui = *screen.ui();
  GameManager* gm = screen.game();
  Window_Graph* chart = gm->window_Graph.Get();
  const bool flowing = gm->IsFlowing();
  const int64_t price = ui.currentPrice > 0 ? ui.currentPrice : (chart ? chart->GetLastValue() : 0);
  // A price equal to the last one is not stored, so last and prev below always differ, and the
  // window covers changes of price, not decisions.
  if (prices_.empty() || prices_.back() != price) prices_.push_back(price);
  while (prices_.size() > kMemory) prices_.pop_front();

  engine::GameObject* buy = screen.FindNamed(ObjectPath::Name(DeskPaths::kBuyButton));
  engine::GameObject* sell = screen.FindNamed(ObjectPath::Name(DeskPaths::kSellButton));
  if (!flowing) {
    screen.Press(ui.isBought ? sell : buy);
    return;
  }
  if (prices_.size() < 3) return;
  const int64_t last = prices_[prices_.size() - 1];
  const int64_t prev = prices_[prices_.size() - 2];
  const int64_t low = *std::min_element(prices_.begin(), prices_.end());
  const int64_t high = *std::max_element(prices_.begin(), prices_.end());
  // What is still missing from the day's target: with 500 wanted and 380 earned, a gain of 120 is
  // enough to sell.
  const int64_t needed = ui.targetProfit - ui.totalProfit;

  if (!ui.isBought) {
    bool go = false;
    switch (strategy_) {
      case AutoplayStrategy::Careful:
      case AutoplayStrategy::Greedy:  // the turn after a fall, near the recent low
        // The turn must start in the lowest quarter of the remembered range. With low 100 and high
        // 140 the limit is 110: 108 then 112 buys, 115 then 120 does not.
        go = last > prev && prev <= low + (high - low) / 4;
        break;
      case AutoplayStrategy::Idle:  // any turn upwards, wherever it is
        go = last > prev;
        break;
    }
    // Set only when the press was accepted, as the sell side measures its gain from this price.
    if (go && screen.Press(buy)) boughtAt_ = price;
    return;
  }
  const int64_t gain = price - boughtAt_;
  bool go = false;
  switch (strategy_) {
    case AutoplayStrategy::Careful:
    case AutoplayStrategy::Greedy:  // the target, or a gain that starts to slip
      go = gain >= needed || (gain > 0 && last < prev);
      break;
    case AutoplayStrategy::Idle:  // the first gain, however small
      go = gain > 0;
      break;
  }
  if (go) screen.Press(sell);
}
