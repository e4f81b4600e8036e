// Trade money: the day's target, the free-money amount, the purse and the money operations.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/trading/GameManager.h"
#include "tests/support/GameHarness.h"

namespace {

class MoneyTest : public ::testing::Test {
 protected:
  // The store must be filled before h.Boot(), because the scene load is what copies level and cash
  // into the UIManager. Cash is passed as text, the form in which it is stored, so a test can also
  // give the largest 64-bit amount.
  void Boot(int level, const std::string& cash) {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", level);
    h.prefs().SetString("longmoney", cash);
    h.prefs().SetString("pc", "11111");
    h.Boot();
    h.Advance(0.6f);
  }
  UIManager& ui() { return h.ui(); }
  GameHarness h;
};

struct TargetCase {
  int level;
  const char* cash;
  int32_t machineLimit;
  // The target is this draw with its fraction cut off: 49.9 gives 49 and 120.7 gives 120. Day 1 is
  // the exception: its target is 35 although the draw is 20 and maxTarget is 25.
  float drawn;  // the random draw between maxTarget / 2 and maxTarget
  int64_t maxTarget;
  int64_t target;
  friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << "day " << c.level << " cash " << c.cash; }
};

class TargetTest : public MoneyTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetTest, DrawsBelowTheCapOfTheDay) {
  const TargetCase& c = GetParam();
  Boot(c.level, c.cash);
  ASSERT_NE(GameManager::instance, nullptr);
  GameManager::instance->maxTradeAmount = c.machineLimit;
  // Clearing comes after the boot and before the new script, so that no draw left in the queue is
  // taken in place of c.drawn.
  h.random().ClearScript();
  h.random().Script({c.drawn});
  ui().SetTargetProfit();
  EXPECT_EQ(ui().maxTarget, c.maxTarget);
  EXPECT_EQ(ui().targetProfit, c.target);
}

// From day 4 the share of the cash grows with the day: 300 cash gives 150 on day 4, and 1000 cash
// gives 600 on day 60 and 650 on day 100. The machine limit of 5000 does not bite there, while on
// day 20 a limit of 300 cuts 550 down to 300.
INSTANTIATE_TEST_SUITE_P(Cases, TargetTest,
                         ::testing::Values(
                             // Day 1 is always 35.
                             TargetCase{1, "100", 300, 20.0f, 25, 35},
                             // Days 1 to 3 take a quarter of the cash, at most 50: 100 cash gives 12 to 25.
                             TargetCase{2, "100", 300, 12.0f, 25, 12}, TargetCase{2, "100", 300, 25.0f, 25, 25},
                             TargetCase{3, "1000", 300, 49.9f, 50, 49},
                             // Later the machine's limit caps half the cash (0.55 from day 20).
                             TargetCase{20, "1000", 300, 150.0f, 300, 150},
                             TargetCase{20, "1000", 300, 300.0f, 300, 300},
                             TargetCase{4, "300", 5000, 120.7f, 150, 120},
                             TargetCase{60, "1000", 5000, 600.0f, 600, 600},
                             TargetCase{100, "1000", 5000, 650.0f, 650, 650}));

// With real random draws only the range can be checked, hence the 50 rounds. A quarter of 100 cash
// is 25, and half of that, 12.5, loses its fraction, so 12 is the lowest target. Both texts must
// show the target of the last round.
TEST_F(MoneyTest, TargetTextsAndRangeWithoutScript) {
  Boot(2, "100");
  for (int i = 0; i < 50; ++i) {
    ui().SetTargetProfit();
    EXPECT_GE(ui().targetProfit, 12);
    EXPECT_LE(ui().targetProfit, 25);
  }
  EXPECT_EQ(ui().targetText->text, "赚取 $" + std::to_string(ui().targetProfit) + " 收益!");
  EXPECT_EQ(ui().profitText->text, "目标:+$0/" + std::to_string(ui().targetProfit));
}

TEST_F(MoneyTest, FreeMoneyIsAMultipleOfTen) {
  Boot(2, "100");
  // Setting the cap by hand keeps the scripted draws inside its range, from half of 25 up to 25. A
  // draw of 25 has to come out as 20, since 30 would be more than the cap.
  ui().maxTarget = 25;
  for (float drawn : {12.0f, 19.9f, 20.0f, 25.0f}) {
    h.random().Script({drawn});
    const int64_t amount = ui().CalculateFreeMoney();
    EXPECT_EQ(amount % 10, 0);
    EXPECT_TRUE(amount == 10 || amount == 20) << drawn;
  }
}

// The cash is the largest int64_t, so a careless step in working out the share could wrap to a
// negative cap. The machine limit is raised to its own maximum to let the largest possible cap
// through.
TEST_F(MoneyTest, HugeCashDoesNotOverflowTheTarget) {
  Boot(30, "9223372036854775807");
  GameManager::instance->maxTradeAmount = std::numeric_limits<int32_t>::max();
  ui().SetTargetProfit();
  EXPECT_GT(ui().maxTarget, 0);
  EXPECT_LE(ui().targetProfit, ui().maxTarget);
}

// A payment larger than the balance is refused whole, not cut down to what is there: 600 out of
// 500 leaves 500. Paying exactly the balance is allowed, and the new balance is stored without a
// separate save.
TEST_F(MoneyTest, SpendingNeverGoesBelowZero) {
  Boot(3, "500");
  ui().SpendMoney(600);
  EXPECT_EQ(ui().longMoney, 500);
  ui().SpendMoney(500);
  EXPECT_EQ(ui().longMoney, 0);
  EXPECT_EQ(h.prefs().GetString("longmoney"), "0");
  ui().myBTC = 1.5;
  ui().SpendBitcoin(2);
  EXPECT_EQ(ui().myBTC, 1.5);
  ui().SpendBitcoin(0.5);
  EXPECT_EQ(ui().myBTC, 1.0);
  EXPECT_EQ(h.prefs().GetString("btcAmount"), "1");
}

TEST_F(MoneyTest, AddingCashSavesAtOnceAndSaturates) {
  Boot(3, "500");
  ui().AddMyMoney(250);
  EXPECT_EQ(h.prefs().GetString("longmoney"), "750");
  EXPECT_EQ(ui().moneyText->text, "$750");
  // 750 plus the largest int64_t does not fit, so the sum must stop at the maximum and not wrap to
  // a negative balance.
  ui().AddMyMoney(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(ui().longMoney, std::numeric_limits<int64_t>::max());
}

TEST_F(MoneyTest, CoinTextShowsTwoDecimalsUpTo999) {
  Boot(3, "500");
  struct {
    double coins;
    const char* text;
  } cases[] = {{0, "0.00"}, {2.5, "2.50"}, {999, "999.00"}, {1500, "1.5K"}, {12345, "12.3K"}};
  for (auto& c : cases) {
    ui().myBTC = c.coins;
    ui().SetMoneyText();
    EXPECT_EQ(ui().btcAmount->text, c.text) << c.coins;
  }
  // The amount is added to the balance, not put in its place. The last case of the loop left 12345
  // coins, so 0.25 more stores 12345.25; reordering the cases changes this result.
  ui().SetBtcAmount(0.25);
  EXPECT_EQ(h.prefs().GetString("btcAmount"), "12345.25");
}

TEST_F(MoneyTest, PurseMovesTheStakeOutOfTheCashAndBack) {
  Boot(3, "1000");
  ui().SetBidMoney(300);
  EXPECT_EQ(ui().longMoney, 700);
  EXPECT_EQ(ui().bidText->text, "持有:$300");
  // Not saved: a day abandoned mid-trade loses nothing.
  EXPECT_EQ(h.prefs().GetString("longmoney"), "1000");
  ui().ResetBidMoney();
  EXPECT_EQ(ui().longMoney, 1000);
}

// The purse pays for the unit and receives the sale: 100 - 60 = 40, then 40 + 75 = 115. Profit is
// the sell price less the buy price, 75 - 60 = 15.
TEST_F(MoneyTest, BuyNeedsTheScreenAndThePurse) {
  Boot(3, "1000");
  ui().SetBidMoney(100);
  ui().SetBuyPrice(60);
  GameManager::instance->gameOver = false;
  EXPECT_FALSE(ui().ClickButton(0));  // the camera has not reached the trade screen
  ui().TradeScreenReady();
  EXPECT_TRUE(ui().ClickButton(0));
  EXPECT_TRUE(ui().IsBought());
  EXPECT_EQ(ui().bidMoney, 40);
  EXPECT_FALSE(ui().ClickButton(0));  // one unit at a time
  ui().SetSellPrice(75);
  EXPECT_TRUE(ui().ClickButton(1));
  EXPECT_EQ(ui().bidMoney, 115);
  EXPECT_EQ(ui().profit, 15);
  EXPECT_EQ(ui().totalProfit, 15);
  ui().SetBuyPrice(500);
  ui().Buy();  // too small a purse
  EXPECT_FALSE(ui().IsBought());
  EXPECT_EQ(ui().bidMoney, 115);
}

// The screen is ready and the purse of 100 covers the price of 10, so gameOver is the condition
// left to refuse the purchase.
TEST_F(MoneyTest, NoTradesWhileTheBidStationIsUp) {
  Boot(3, "1000");
  ui().SetBidMoney(100);
  ui().TradeScreenReady();
  GameManager::instance->gameOver = true;
  ui().SetBuyPrice(10);
  EXPECT_FALSE(ui().ClickButton(0));
  EXPECT_FALSE(ui().IsBought());
}

TEST_F(MoneyTest, WonDayPaysThePayoutAndDrawsANewOffer) {
  Boot(3, "1000");
  ui().levelPassed = true;
  ui().teProfit = 400;
  ui().maxTarget = 100;
  // The new offer is drawn between 50 and 100, and 77 is rounded down to a multiple of ten, giving
  // 70.
  h.random().Script({77.0f});
  ui().AddEarnings();
  EXPECT_EQ(ui().longMoney, 1400);
  EXPECT_EQ(ui().freeMoneyRewardAmount, 70);
  // Without a won day the purse goes back to the cash instead: 1400 + 80 = 1480. teProfit still
  // holds 400 here and must not be paid a second time.
  ui().levelPassed = false;
  ui().bidMoney = 80;
  ui().AddEarnings();
  EXPECT_EQ(ui().longMoney, 1480);
}

}  // namespace
