// The currency exchange station: the card, the drifting rate and gauge, and the ten bills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/trading/ExchangeScript.h"
#include "tests/game/TradingFixture.h"

namespace {

using engine::RandomSource;

// Plays exchange days at the currency machine, from holding the card in, through freezing the
// rate, to ten dispensed bills and a won day. The parameterised test scripts the random draws so
// that amounts can be compared exactly, while the other tests check rules that hold at whatever
// rate comes up. PushCardIn has to bring the machine from InsertCard to Exchange before a press
// counts. The balance is dollars minus the amount paid in, so it can be negative: 799 - 999 =
// -200.
struct ExchangeCase {
  int64_t amount;
  float startRate;   // drawn when the machine resets
  float targetRate;  // drawn by the first drift
  // Amount times the frozen rate, cut to whole dollars: 999 at 0.8 is 799.2, so 799.
  int64_t dollars;
  // A tenth of the dollars, cut again: 799 gives 79.
  int64_t perBill;
  int64_t balance;
  bool green;
};

class ExchangeDay : public TradingDay, public testing::WithParamInterface<ExchangeCase> {
 protected:
  ExchangeScript& atm() { return *gm().exchangeScript; }
  // Holds the screen until the card is in; returns the frames it took.
  int PushCardIn() {
    h.driver().PointerDown({540, 900});
    int frames = 0;
    // The cap of 200 frames ends the loop if the card never gets in; the caller's check of the
    // state then reports it.
    while (atm().state == ExchangeScript::GameState::InsertCard && frames < 200) {
      h.Frames(1);
      ++frames;
    }
    h.driver().PointerUp({540, 900});
    return frames;
  }
};

TEST_P(ExchangeDay, RateAtThePressSetsTheBillsAndTheBalance) {
  const ExchangeCase& c = GetParam();
  Boot(5, 3000);
  ui().targetProfit = c.amount;
  // The currency, the machine's starting rate, the first drift's target.
  h.random().Script({0, c.startRate, c.targetRate});
  // Starting the day leads to the scripted draws, so the script and the target must be set before
  // this call.
  ui().PlayGame();
  h.Advance(1.0f);
  ASSERT_EQ(gm().gameState, GameManager::GameState::Exchange);
  EXPECT_EQ(atm().euroText->text, "€" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(c.amount)));

  int frames = PushCardIn();
  EXPECT_NEAR(frames, 92, 2) << "the card goes in after about 1.53 s of holding";
  ASSERT_EQ(atm().state, ExchangeScript::GameState::Exchange);
  EXPECT_EQ(atm().dollarAmount, c.dollars);
  EXPECT_EQ(atm().dollarText->color == engine::Color::green(), c.green);
  atm().Exchange();
  h.Frames(3);
  EXPECT_EQ(atm().dollarAmount, c.dollars) << "the press freezes the rate";

  std::vector<std::string> figures;
  ASSERT_TRUE(h.RunUntil(
      [&] {
        const std::string& t = atm().resultMoney->text;
        // Sampled every frame but stored only on a change, so each running figure appears once.
        if (figures.empty() || figures.back() != t) figures.push_back(t);
        return gm().exchangeBalance != 0 || atm().moneyCount == ExchangeScript::kBillCount;
      },
      6));
  h.Advance(0.5f);
  EXPECT_EQ(gm().exchangeBalance, c.balance);
  std::vector<std::string> expected;
  for (int64_t bill = 1; bill <= 10; ++bill)
    expected.push_back("$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(bill * c.perBill)));
  // The running figure after each bill (the first texts seen may still be the empty start).
  std::vector<std::string> seen(figures.end() - std::min<size_t>(figures.size(), 10), figures.end());
  EXPECT_EQ(seen, expected);
  // The text ends on the whole converted amount, not on the sum of the bills: ten bills of 79 make
  // 790, yet the last figure is 799.
  EXPECT_EQ(atm().resultMoney->text, "$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(c.dollars)));
  EXPECT_EQ(atm().dispenser->childCount(), 10);
  ASSERT_TRUE(RunToResult(3));
  EXPECT_TRUE(MenuIs(UIManager::MenuSelect::endWin)) << "an exchange day is won even at a loss";
}

// Rates land on 1.2 and 0.8 after one drift step of 0.005 from 1.195 and 0.805.
INSTANTIATE_TEST_SUITE_P(Rates, ExchangeDay,
                         testing::Values(ExchangeCase{1000, 1.195f, 1.25f, 1200, 120, 200, true},
                                         ExchangeCase{999, 0.805f, 0.75f, 799, 79, -200, false},
                                         // 1198.8 and 119.8: whole dollars are cut, not rounded.
                                         ExchangeCase{999, 1.195f, 1.25f, 1198, 119, 199, true}));

// A separate fixture name, because one test suite cannot mix TEST_P and TEST_F. No parameter is
// set here, so these tests must not call GetParam.
class Exchange : public ExchangeDay {};

TEST_F(Exchange, ReleasingTheTouchStopsTheCard) {
  Boot(5, 3000);
  ui().PlayGame();
  h.Advance(1.0f);
  const float start = atm().card->position().z;
  h.Hold({540, 900}, 0.5f);
  const float afterHold = atm().card->position().z;
  EXPECT_LT(afterHold, start);
  // Half a second of holding moves the card by about 0.075, which is 0.15 per second.
  EXPECT_NEAR(atm().cardMovement, 0.075f, 0.01f);
  h.Advance(1.0f);
  EXPECT_EQ(atm().card->position().z, afterHold);
  EXPECT_EQ(atm().state, ExchangeScript::GameState::InsertCard);
  // 1.3 s alone is short of the 1.53 s a full push takes; only together with the earlier 0.5 s is
  // it enough.
  h.Hold({540, 900}, 1.3f);
  EXPECT_EQ(atm().state, ExchangeScript::GameState::Exchange) << "holding again continues from where it stopped";
}

TEST_F(Exchange, ButtonWorksOnlyWhileTheRateRunsAndOnce) {
  Boot(5, 3000);
  ui().PlayGame();
  h.Advance(1.0f);
  // This early press must leave buttonClicked unset, or the real press after the card could be
  // taken for a second one.
  atm().Exchange();
  EXPECT_FALSE(atm().buttonClicked) << "no exchange before the card is in";
  PushCardIn();
  atm().Exchange();
  atm().Exchange();
  h.Advance(5.0f);
  EXPECT_EQ(atm().dispenser->childCount(), 10) << "a second press must not dispense again";
}

TEST_F(Exchange, GaugeShowsTheRateAgainstPar) {
  Boot(5, 3000);
  ui().PlayGame();
  h.Advance(1.0f);
  PushCardIn();
  h.Frames(30);
  const float rate = atm().rate;
  if (rate > 1) {
    // Four times the distance from par fills the gauge at the ends of the range: 1.25 gives 1, 1.1
    // gives 0.4. A rate of exactly 1 takes the other branch and leaves both sides empty.
    EXPECT_NEAR(atm().green->fillAmount, (rate - 1) * 4, 1e-5f);
    EXPECT_EQ(atm().red->fillAmount, 0);
  } else {
    EXPECT_NEAR(atm().red->fillAmount, (1 - rate) * 4, 1e-5f);
    EXPECT_EQ(atm().green->fillAmount, 0);
  }
  // The limits are widened by one drift step of 0.005 and a little rounding room.
  EXPECT_GE(rate, 0.75f - 0.0051f);
  EXPECT_LE(rate, 1.25f + 0.0051f);
}

}  // namespace
