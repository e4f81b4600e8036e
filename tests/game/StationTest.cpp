// The trading day's stations: which one a day opens, the bid station's stakes, the all-in ad,
// the camera arriving at the trade screen, winning and losing the day.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/trading/BidScript.h"
#include "game/trading/CameraScript.h"
#include "game/trading/TaxPayScript.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/game/TradingFixture.h"

namespace {

using State = GameManager::GameState;

// Plays trading days station by station and checks the state, the money and the screens after each
// move. A test boots a given day with given cash, presses play, may choose a stake, and then waits
// for the camera and the chart before it trades. Stakes move money from the cash into the purse,
// and the end of the trade moves it back, so many checks follow those two amounts. Sales use
// prices set by hand with the chart stopped, which makes profits exact.
struct StationCase {
  int32_t level;
  State first;
};

// TradingDay is already a googletest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class StationByLevel : public TradingDay, public testing::WithParamInterface<StationCase> {};

TEST_P(StationByLevel, OpensTheStationOfTheDay) {
  Boot(GetParam().level, 4000);
  ui().PlayGame();
  h.Frames(1);
  EXPECT_EQ(gm().gameState, GetParam().first);
  // Only the bid station keeps the buy and sell presses away.
  EXPECT_EQ(gm().gameOver, GetParam().first == State::Bid);
  engine::GameObject* atm = engine::GameObject::Find(DeskPaths::kExchangeMachine);
  // Find has to return the machine even when it is switched off, since the next check reads that
  // state on days without an exchange.
  ASSERT_NE(atm, nullptr);
  EXPECT_EQ(atm->activeSelf(), GetParam().first == State::Exchange);
  // Screen 0 belongs to the bid, 1 to the trade and 2 to the tax. The exchange has none of them,
  // so on its days all three must be off.
  for (int s = 0; s < 3; ++s)
    EXPECT_EQ(gm().screens[static_cast<size_t>(s)]->activeSelf(), (s == 0 && GetParam().first == State::Bid) ||
                                                                      (s == 1 && GetParam().first == State::Trade) ||
                                                                      (s == 2 && GetParam().first == State::Tax));
  // The first two days open straight on the trade, so no stake is chosen and a fixed 100 is
  // played.
  if (GetParam().level <= 2) {
    EXPECT_EQ(gm().biddingAmount, 100);
  }
}

// In these cases the even days from 4 on open on the bid, while the odd ones from 3 on alternate:
// 3 tax, 5 exchange, 7 tax, 9 exchange.
INSTANTIATE_TEST_SUITE_P(Levels, StationByLevel,
                         testing::Values(StationCase{1, State::Trade}, StationCase{2, State::Trade},
                                         StationCase{3, State::Tax}, StationCase{4, State::Bid},
                                         StationCase{5, State::Exchange}, StationCase{6, State::Bid},
                                         StationCase{7, State::Tax}, StationCase{8, State::Bid},
                                         StationCase{9, State::Exchange}, StationCase{1002, State::Bid}));

class Stations : public TradingDay {
 protected:
  // Looks the script up through the bid screen on each call and dereferences it unchecked, so Boot
  // must have run.
  BidScript& Bid() { return *gm().screens[0]->GetComponent<BidScript>(); }
  std::string Caption(int i) { return Bid().texts[static_cast<size_t>(i)]->text; }
};

TEST_F(Stations, BidCaptionsAndStakesFollowTheCash) {
  Boot(4, 1000);
  ui().PlayGame();
  h.Frames(1);
  ASSERT_EQ(gm().gameState, State::Bid);
  // The 9000 row below relies on this limit, so the test stops if the machine allows another
  // amount.
  ASSERT_EQ(gm().maxTradeAmount, 5000);
  struct Case {
    int64_t cash;
    const char* quarter;
    const char* half;
    const char* all;
    int64_t stakes[3];
  };
  // Stakes are shares of the cash after the limit: 9000 is cut to 5000, giving 1250, 2500 and
  // 5000. Captions drop the fraction while stakes round it: with 7 in cash, 1.75 shows as $1 but
  // stakes 2, and 3.5 shows as $3 but stakes 4. Negative cash stakes 0.
  const Case cases[] = {
      {1000, "$250", "$500", "全部投入", {250, 500, 1000}},
      {9000, "$1.25K", "$2.5K", "最大限额 $5K", {1250, 2500, 5000}},
      {7, "$1", "$3", "全部投入", {2, 4, 7}},
      {-300, "$0", "$0", "全部投入", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cash " << c.cash);
    for (int choice = 0; choice < 3; ++choice) {
      // Reset for every choice, because ChooseBid takes the stake out of the cash and the next
      // choice would start from less.
      ui().longMoney = c.cash;
      Bid().SetTexts();
      EXPECT_EQ(Caption(0), c.quarter);
      EXPECT_EQ(Caption(1), c.half);
      EXPECT_EQ(Caption(2), c.all);
      Bid().ChooseBid(choice);
      EXPECT_EQ(gm().biddingAmount, c.stakes[choice]) << "choice " << choice;
      EXPECT_EQ(gm().gameState, State::Trade);
      EXPECT_EQ(ui().bidMoney, c.stakes[choice]) << "the stake becomes the purse";
    }
  }
}

TEST_F(Stations, AllInFromDayEightWaitsForTheAd) {
  Boot(8, 999);
  // A held ad stays open until FinishHeldAd is called, which lets the test look at the state in
  // between.
  h.publisher().adOutcome = RecordingPublisher::AdOutcome::Held;
  ui().PlayGame();
  h.Frames(1);
  ASSERT_EQ(gm().gameState, State::Bid);
  EXPECT_TRUE(Bid().allInRv->activeSelf());
  EXPECT_FALSE(Bid().allInNoRv->activeSelf());
  Bid().ChooseBid(2);
  h.Advance(1.0f);
  EXPECT_EQ(gm().gameState, State::Bid) << "no trade before the reward";
  // The stake is parked here while the ad runs and becomes biddingAmount when the reward arrives.
  EXPECT_EQ(gm().bidToSetAfterAd, 999);
  EXPECT_EQ(h.publisher().openedAds.back(), "home_kpra");
  ASSERT_TRUE(h.publisher().FinishHeldAd(true));
  EXPECT_EQ(gm().gameState, State::Trade);
  EXPECT_EQ(gm().biddingAmount, 999) << "the watched ad plays the whole stake";
}

TEST_F(Stations, AllInClosedEarlyStaysOnTheBidStation) {
  Boot(8, 999);
  h.publisher().adOutcome = RecordingPublisher::AdOutcome::ClosedEarly;
  ui().PlayGame();
  h.Frames(1);
  Bid().ChooseBid(2);
  h.Advance(1.0f);
  EXPECT_EQ(gm().gameState, State::Bid);
  EXPECT_EQ(h.toasts().back(), "广告观看失败");
  // Reporting the failed result directly starts the trade with half the stake: 999 / 2 is 499 in
  // whole dollars.
  gm().AllInAdResult(false);
  EXPECT_EQ(gm().gameState, State::Trade);
  EXPECT_EQ(gm().biddingAmount, 499);
}

TEST_F(Stations, AllInBeforeDayEightStartsTheTradeAtOnce) {
  Boot(6, 800);
  ui().PlayGame();
  h.Frames(1);
  EXPECT_FALSE(Bid().allInRv->activeSelf());
  EXPECT_TRUE(Bid().allInNoRv->activeSelf());
  Bid().ChooseBid(2);
  EXPECT_EQ(gm().gameState, State::Trade);
  EXPECT_EQ(gm().biddingAmount, 800);
}

TEST_F(Stations, TradeScreenIsReadyExactlyWhenTheCameraArrives) {
  Boot(2, 100);
  ui().PlayGame();
  auto& camera = *gm().cameraScript;
  const engine::Vector3 stop = camera.TradePosition();
  int frames = 0;
  // The flag is read before each frame, so the first frame that sets it ends the loop; the limit
  // of 120 stops a camera that never arrives.
  while (!ui().tradeScreenReady && frames < 120) {
    EXPECT_GT(engine::Vector3::Distance(camera.transform()->position(), stop), 1e-4f)
        << "ready before the camera arrived, frame " << frames;
    h.Frames(1);
    ++frames;
  }
  ASSERT_TRUE(ui().tradeScreenReady);
  // Uses the same threshold as the check inside the loop, so no distance counts as both moving and
  // arrived.
  EXPECT_LT(engine::Vector3::Distance(camera.transform()->position(), stop), 1e-4f);
  // One second is 60 frames here, with one frame of tolerance at either end.
  EXPECT_NEAR(frames, 60, 1) << "the trade move takes 1 s";
}

struct SaleCase {
  int64_t gain;
  bool wins;
};

class SaleAgainstTarget : public Stations, public testing::WithParamInterface<SaleCase> {};

// A sale exactly at the target of 30 wins the day; one dollar short does not.
TEST_P(SaleAgainstTarget, WinsOnlyWhenTheTargetIsReached) {
  Boot(2, 100);
  ui().PlayGame();
  // Both conditions are needed: the prices are set by hand below, and that has to happen after the
  // chart has started and been stopped.
  ASSERT_TRUE(h.RunUntil([&] { return ui().tradeScreenReady && chart().FlowRunning(); }, 3));
  ui().targetProfit = 30;
  chart().StopFlow();
  ui().SetBuyPrice(20);
  ASSERT_TRUE(ui().ClickButton(0));
  // Bought at 20, so a gain of 30 sells at 50 and a gain of 29 at 49; the profit is the plain
  // price difference.
  ui().SetSellPrice(static_cast<int32_t>(20 + GetParam().gain));
  ASSERT_TRUE(ui().ClickButton(1));
  EXPECT_EQ(ui().totalProfit, GetParam().gain);
  h.Advance(2.5f);
  EXPECT_EQ(MenuIs(UIManager::MenuSelect::endWin), GetParam().wins);
  // Falling short does not lose the day at once; play goes on under the gameplay menu.
  if (!GetParam().wins) {
    EXPECT_TRUE(MenuIs(UIManager::MenuSelect::gameplay));
  }
}

INSTANTIATE_TEST_SUITE_P(Gains, SaleAgainstTarget, testing::Values(SaleCase{30, true}, SaleCase{29, false}));

struct LateDayCase {
  int32_t level;
  bool goesToTax;
};

class AfterTheTrade : public Stations, public testing::WithParamInterface<LateDayCase> {};

// Above day 1000 a won trade is taxed before the day ends.
TEST_P(AfterTheTrade, WonTradeEndsTheDayOrGoesOnToTax) {
  Boot(GetParam().level, 4000);
  ui().PlayGame();
  h.Frames(1);
  Bid().ChooseBid(1);
  ASSERT_TRUE(h.RunUntil([&] { return ui().tradeScreenReady && chart().FlowRunning(); }, 3));
  ui().targetProfit = 10;
  chart().StopFlow();
  ui().SetBuyPrice(20);
  ASSERT_TRUE(ui().ClickButton(0));
  ui().SetSellPrice(40);
  ASSERT_TRUE(ui().ClickButton(1));
  // Long enough for the move to the tax station, yet short of the result window, so a day without
  // tax is still in its trade state.
  h.Advance(1.1f);
  if (GetParam().goesToTax) {
    EXPECT_EQ(gm().gameState, State::Tax);
    EXPECT_TRUE(gm().screens[2]->activeSelf());
    // The tax station works with the day's target of 10, not with the profit of 20 that was made.
    EXPECT_EQ(gm().taxPayScript->moneyAmount, 10);
    // The traded purse (stake 2000 + profit 20) is back in the cash before the target is staked.
    EXPECT_EQ(ui().longMoney, 4000 + 20 - 10);
    EXPECT_EQ(ui().bidMoney, 10);
  } else {
    EXPECT_EQ(gm().gameState, State::Trade);
  }
  h.Advance(1.2f);
  // By now 2.3 s have passed since the sale. The untaxed day has its win window, while the taxed
  // one still waits at its station.
  EXPECT_EQ(MenuIs(UIManager::MenuSelect::endWin), !GetParam().goesToTax);
}

INSTANTIATE_TEST_SUITE_P(Levels, AfterTheTrade, testing::Values(LateDayCase{998, false}, LateDayCase{1002, true}));

TEST_F(Stations, LostDayPaysBackThePurseAndRestartsTheSameDay) {
  Boot(4, 1000);
  ui().PlayGame();
  h.Frames(1);
  Bid().ChooseBid(0);
  // The stake leaves the cash when it is chosen: a quarter of 1000 is 250, which leaves 750.
  EXPECT_EQ(ui().longMoney, 750);
  EXPECT_EQ(ui().bidMoney, 250);
  // Nothing bought: the chart runs to its right edge and the day is lost.
  ASSERT_TRUE(RunToResult(90));
  ASSERT_TRUE(MenuIs(UIManager::MenuSelect::endLose));
  EXPECT_EQ(gm().gameState, State::Trade);
  h.Advance(1.5f);
  ASSERT_TRUE(h.Click(PersistentUiPaths::kContinue));
  // The instance is tested first because the reload replaces the manager and there may be none for
  // some frames.
  ASSERT_TRUE(h.RunUntil([&] { return GameManager::instance && MenuIs(UIManager::MenuSelect::start); }, 5));
  h.Advance(1.0f);
  EXPECT_EQ(h.scene(), 1);
  EXPECT_EQ(ui().level, 4);
  // The unspent purse of 250 joins the 750 in cash, and the next line checks that the sum was
  // saved too.
  EXPECT_EQ(ui().longMoney, 1000);
  EXPECT_EQ(h.prefs().GetString("longmoney", ""), "1000");
}

TEST_F(Stations, UpgradeOnDayFiftyInstallsTierTwo) {
  Boot(50, 1000);
  gm().UpgradeMachine();
  // The digit at index 2 is set, the same index as the selected machine and its entry in
  // tradeMachines.
  EXPECT_EQ(h.prefs().GetString("pc", ""), "10100");
  EXPECT_EQ(h.prefs().GetInt("pcselected", -1), 2);
  EXPECT_EQ(gm().maxTradeAmount, gm().tradeMachines[2].maxTradeAmount);
  EXPECT_TRUE(gm().tradeMachines[2].machine->activeSelf());
  EXPECT_FALSE(gm().tradeMachines[0].machine->activeSelf());
  EXPECT_EQ(gm().window_Graph, gm().tradeMachines[2].graph);
}

TEST_F(Stations, LeavingTheTradeRestoresTheSharedButtonColours) {
  Boot(2, 100);
  // Copied before play starts, since the trade recolours the shared materials and these values are
  // what must come back.
  const engine::Color green = gm().buyButtonMat->color;
  const engine::Color red = gm().sellButtonMat->color;
  ui().PlayGame();
  h.Frames(2);
  EXPECT_EQ(gm().sellButtonMat->color, gm().disabledRed) << "nothing held: sell is not available";
  gm().ChangeState(State::Tax);
  EXPECT_EQ(gm().buyButtonMat->color, green);
  EXPECT_EQ(gm().sellButtonMat->color, red);
}

}  // namespace

namespace {

// How a sale reaches the controller: a press on the desk button (handled before the frame's
// updates) or a call between frames, as the chart's own sale at its right edge is.
struct FillCase {
  const char* name;
  bool deskPress;
  int stepsWhenDone;  // fill steps taken when the sale's action has returned
  // Googletest finds this by argument lookup and prints the case's name in failure messages
  // instead of its raw bytes.
  friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
};

class FillAfterSale : public TradingDay, public testing::WithParamInterface<FillCase> {
 protected:
  void Sell() {
    if (GetParam().deskPress)
      ASSERT_TRUE(h.Click(DeskPaths::Under(DeskPaths::TradeMachine(0), DeskPaths::kSellButton)));
    else
      ASSERT_TRUE(ui().ClickButton(1));
  }
};

// The fill bar moves toward the day's share of the target in 25 equal steps, one per frame,
// the first at the sale itself, however the sale came in.
TEST_P(FillAfterSale, FillsInTwentyFiveFramesFromTheSale) {
  Boot(2, 100);
  ui().PlayGame();
  ASSERT_TRUE(h.RunUntil([&] { return ui().tradeScreenReady && chart().FlowRunning(); }, 3));
  ui().targetProfit = 100;
  chart().StopFlow();
  ui().SetBuyPrice(20);
  ASSERT_TRUE(ui().ClickButton(0));
  ui().SetSellPrice(40);
  // The expected values below are counted from zero, so the bar has to start empty.
  ASSERT_EQ(ui().fillImage->fillAmount, 0.0f);
  Sell();
  ASSERT_EQ(ui().totalProfit, 20);
  // A profit of 20 against a target of 100 fills 0.2 of the bar, so one of the 25 steps is 0.008.
  const float step = 0.2f / 25;
  int steps = GetParam().stepsWhenDone;
  EXPECT_NEAR(ui().fillImage->fillAmount, steps * step, 1e-5f);
  while (steps < 25) {
    h.Frames(1);
    ++steps;
    ASSERT_NEAR(ui().fillImage->fillAmount, steps * step, 1e-5f) << "after step " << steps;
  }
  // Further frames must change nothing: the bar stops at its share and does not run past it.
  h.Frames(5);
  EXPECT_NEAR(ui().fillImage->fillAmount, 0.2f, 1e-5f);
}

// The desk press is handled before the frame's updates, so that same frame adds a second step:
// 0.016 on return, against 0.008 for the direct call.
INSTANTIATE_TEST_SUITE_P(Paths, FillAfterSale,
                         testing::Values(FillCase{"DeskPress", true, 2}, FillCase{"BetweenFrames", false, 1}),
                         [](const testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The machine's idle screen shows its name until a station screen takes its place.
TEST_F(Stations, IdleScreenGivesWayToTheStationScreen) {
  Boot(3);
  h.Frames(2);
  // Searched below the machine itself, and the pointer is kept so that the same object can be
  // checked after it has been switched off.
  engine::Transform* idle = gm().tradeMachines[0].machine->transform()->Find(DeskPaths::kIdleScreen);
  ASSERT_NE(idle, nullptr);
  EXPECT_TRUE(idle->gameObject()->activeSelf());
  ui().PlayGame();
  h.Frames(2);
  EXPECT_FALSE(idle->gameObject()->activeSelf());
}

}  // namespace
