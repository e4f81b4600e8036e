/*
 * Runs the bot's frame: take a look and let one plan decide, step the engine, then compare the
 * scene and menu with those of the last frame. Plans and the diary share one set of notes, and the
 * plans act through one screen object. The order of the plan list is their priority, because the
 * first one that applies and decides ends the search.
 */
#include "game/autoplay/AutoPlayer.h"

#include "engine/backend/headless/HeadlessDriver.h"
#include "game/autoplay/AdPlan.h"
#include "game/autoplay/BidPlan.h"
#include "game/autoplay/BitcoinPlan.h"
#include "game/autoplay/BonusStartPlan.h"
#include "game/autoplay/CharacterPlan.h"
#include "game/autoplay/DeskPlan.h"
#include "game/autoplay/ElsewherePlan.h"
#include "game/autoplay/ExchangePlan.h"
#include "game/autoplay/FadePlan.h"
#include "game/autoplay/FakeMoneyPlan.h"
#include "game/autoplay/GraphRacePlan.h"
#include "game/autoplay/HomePlan.h"
#include "game/autoplay/ResultPlan.h"
#include "game/autoplay/SafeCrackPlan.h"
#include "game/autoplay/ShopPlan.h"
#include "game/autoplay/SortMoneyPlan.h"
#include "game/autoplay/TapAroundPlan.h"
#include "game/autoplay/TaxPlan.h"
#include "game/autoplay/TradePlan.h"
#include "game/autoplay/UntanglePlan.h"
#include "game/autoplay/WheelPlan.h"
#include "game/autoplay/WindowsPlan.h"
#include "game/core/UIManager.h"

// The plans keep a reference to notes_, so notes_ has to stay declared before plans_: members are
// built in declaration order and destroyed in reverse.
AutoPlayer::AutoPlayer(engine::HeadlessDriver& driver, AutoplayStrategy strategy)
    : driver_(driver), strategy_(strategy), screen_(driver), plans_(MakePlans(strategy, notes_)) {}

std::vector<std::unique_ptr<AutoplayPlan>> AutoPlayer::MakePlans(AutoplayStrategy s, AutoplayNotes& notes) {
  std::vector<std::unique_ptr<AutoplayPlan>> plans;
  // What covers the screen comes first: an ad, a fade, the windows over the desk.
  plans.push_back(std::make_unique<AdPlan>(notes));
  plans.push_back(std::make_unique<FadePlan>());
  plans.push_back(std::make_unique<WindowsPlan>(s));
  plans.push_back(std::make_unique<WheelPlan>(s));
  plans.push_back(std::make_unique<CharacterPlan>());
  // The desk: its start menu, the day's stations, the result.
  plans.push_back(std::make_unique<DeskPlan>(s));
  plans.push_back(std::make_unique<BidPlan>(s, notes));
  plans.push_back(std::make_unique<TradePlan>(s, notes));
  plans.push_back(std::make_unique<TaxPlan>(s, notes));
  plans.push_back(std::make_unique<ExchangePlan>(s, notes));
  plans.push_back(std::make_unique<BitcoinPlan>(s, notes));
  plans.push_back(std::make_unique<ResultPlan>(s));
  // The bonus levels: the start and continue buttons they share, then each level's own play.
  plans.push_back(std::make_unique<BonusStartPlan>(s));
  plans.push_back(std::make_unique<UntanglePlan>());
  plans.push_back(std::make_unique<SortMoneyPlan>());
  plans.push_back(std::make_unique<GraphRacePlan>(s));
  plans.push_back(std::make_unique<SafeCrackPlan>());
  plans.push_back(std::make_unique<FakeMoneyPlan>(s));
  plans.push_back(std::make_unique<TapAroundPlan>());
  // Away from the desk: the shops, home, and the way back from anywhere else.
  plans.push_back(std::make_unique<ShopPlan>(s, notes));
  plans.push_back(std::make_unique<HomePlan>(s));
  plans.push_back(std::make_unique<ElsewherePlan>());
  return plans;
}

void AutoPlayer::Frame() {
  const float dt = driver_.frameTime();
  // Plans are asked only in frames where Step returns false; EndLook then closes the look even if
  // no plan decided.
  if (!screen_.Step(dt)) {
    Decide();
    screen_.EndLook();
  }
  driver_.Frame();
  screen_.Tick(dt);
  UIManager* ui = screen_.ui();
  // Returning here leaves lastScene_ and lastMenu_ as they were, so a change made meanwhile is
  // still noticed once there is a UIManager again.
  if (!ui) return;
  const int scene = screen_.scene();
  const int menu = static_cast<int>(ui->menuSelect);
  if (scene != lastScene_ || menu != lastMenu_) {
    screen_.NewScreen();
    // The plans and the diary both get the previous scene and menu, so these are overwritten only
    // at the end of the frame.
    for (auto& plan : plans_) plan->ScreenChanged(screen_, lastScene_, lastMenu_);
  }
  diary_.Follow(screen_, lastScene_, lastMenu_, notes_);
  lastScene_ = scene;
  lastMenu_ = menu;
}

void AutoPlayer::Decide() {
  screen_.BeginLook();
  for (auto& plan : plans_)
    if (plan->AppliesTo(screen_) && plan->Decide(screen_)) {
      // A plan that applies but returns false lets the later ones try. The name is kept as a bare
      // pointer, so name() must return a string that outlives the call, such as a literal.
      lastPlan_ = plan->name();
      return;
    }
}

std::string AutoPlayer::DescribeScreen() const {
  // Before the first decision the name is empty and its prefix is dropped.
  return (*lastPlan_ ? std::string("last plan ") + lastPlan_ + "; " : std::string()) + screen_.DescribeButtons();
}
