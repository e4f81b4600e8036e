// The week: the day bar and week number, the weekend that collects the rent and sends the
// player home on weekday 1.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/possessions/DashboardManager.h"
#include "tests/support/GameHarness.h"

namespace {

using Scenes = UIManager::Scenes;

// Boots the game on a chosen day and weekday and follows the week's display, its rent and the
// weekend's way home. The preferences are written before Boot because the game takes its starting
// state from them. The rent tests then set the weekday and amount on the running game and open the
// window themselves.
void BootAt(GameHarness& h, int level, int weekday, const std::string& cash = "1000") {
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", level);
  h.prefs().SetInt("weekday", weekday);
  h.prefs().SetString("longmoney", cash);
  h.Boot();
}

struct WeekCase {
  int level;
  const char* text;
};

// A week is five days and the division rounds up: day 5 gives 5/5 = 1, day 6 gives 6/5, so 2, and
// day 11 gives 3.
TEST(WeekCycleTest, WeekNumberRoundsTheDayUp) {
  const WeekCase cases[] = {{1, "第1 周"}, {5, "第1 周"}, {6, "第2 周"}, {10, "第2 周"}, {11, "第3 周"}};
  for (const auto& c : cases) {
    GameHarness h;
    BootAt(h, c.level, 2);
    ASSERT_TRUE(h.ui().weekText);
    EXPECT_EQ(h.ui().weekText->text, c.text) << "day " << c.level;
  }
}

TEST(WeekCycleTest, DayBarStartsAtThePreviousDayAndFillsInOneSecond) {
  GameHarness h;
  BootAt(h, 3, 3);
  ASSERT_TRUE(h.ui().dayBarFill);
  // Weekday 3 starts from 2/6. The tolerance leaves room for frames already run during boot: at a
  // steady pace, 0.02 of the 1/6 step is about 0.12 s.
  EXPECT_NEAR(h.ui().dayBarFill->fillAmount, 2.0f / 6.0f, 0.02f);
  h.Advance(1.1f);
  EXPECT_NEAR(h.ui().dayBarFill->fillAmount, 3.0f / 6.0f, 1e-4f);
}

TEST(WeekCycleTest, WeekendWithoutRentSendsThePlayerHomeOnWeekdayOne) {
  GameHarness h;
  BootAt(h, 6, 6);
  EXPECT_FALSE(h.ui().rentWindow && h.ui().rentWindow->activeSelf());
  // Bar to full (0.5 s), the shop image punch (1 s), then the fade to the home view.
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Home); }, 5));
  EXPECT_EQ(h.prefs().GetInt("weekday"), 1);
  // The stored weekday is already 1 while the running game still counts as being in the weekend.
  EXPECT_TRUE(h.ui().IsWeekend());
  EXPECT_EQ(h.ui().level, 6);  // the weekend does not spend a day
}

TEST(WeekCycleTest, RentIsCollectedOnceThenTheWeekendEnds) {
  GameHarness h;
  // Starting on weekday 5 keeps the weekend from running by itself before the rent amount is in
  // place.
  BootAt(h, 6, 5);
  h.Advance(0.6f);
  UIManager& ui = h.ui();
  ASSERT_TRUE(ui.dashboardManager);
  // Set before the window opens, because the window shows this amount.
  ui.dashboardManager->weeklyProfitAmount = 1000;
  ui.weekDay = 6;
  ui.ShowRentCollectionWindow();
  ASSERT_TRUE(ui.rentWindow);
  EXPECT_TRUE(ui.rentWindow->activeSelf());
  EXPECT_EQ(ui.rentCollectAmount->text, "$1K");
  int64_t before = ui.longMoney;
  ui.CollectWeeklyIncome();
  ui.CollectWeeklyIncome();  // a second tap does nothing
  EXPECT_EQ(ui.longMoney, before + 1000);
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Home); }, 6));
  EXPECT_FALSE(ui.rentWindow->activeSelf());
  EXPECT_EQ(h.prefs().GetInt("weekday"), 1);
}

TEST(WeekCycleTest, IncreasedRentCountsUpToThirtyPercentMore) {
  GameHarness h;
  BootAt(h, 6, 5);
  h.Advance(0.6f);
  UIManager& ui = h.ui();
  ui.dashboardManager->weeklyProfitAmount = 1000;
  ui.weekDay = 6;
  ui.ShowRentCollectionWindow();
  int64_t before = ui.longMoney;
  ui.CollectIncreasedWeeklyIncome();
  // Gives the count-up time to finish before the label is read: 1000 plus 30 percent is 1300,
  // shown as $1.3K.
  h.Advance(1.1f);
  EXPECT_EQ(ui.rentCollectAmount->text, "$1.3K");
  EXPECT_EQ(ui.longMoney, before + 1300);
}

}  // namespace
