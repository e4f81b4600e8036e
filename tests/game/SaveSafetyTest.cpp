// What the player earned survives closing the game at any point of a day, and a damaged day
// counter is brought back into range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/core/UIManager.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogWatch.h"

namespace {

using Menu = UIManager::MenuSelect;
constexpr const char* kContinue = PersistentUiPaths::kContinue;

// The values go in before Boot, because the game reads them while starting. Cash is passed as
// text, the form in which it is stored.
void BootAt(GameHarness& h, int32_t level, const std::string& cash) {
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("pc", "11111");
  h.prefs().SetInt("level", level);
  h.prefs().SetInt("weekday", 2);
  h.prefs().SetString("longmoney", cash);
  h.Boot();
  h.Advance(0.6f);
}

// Wins the day with `purse` and waits for the result window.
void WinDay(GameHarness& h, int64_t purse) {
  h.ui().bidMoney = purse;
  h.ui().EndGame(true);
  h.Advance(1.1f);
  // A failed ASSERT leaves only this helper, not the test that called it, so the test would still
  // run on.
  ASSERT_EQ(h.ui().GetMenuState(), Menu::endWin);
}

TEST(SaveSafety, ClosingOnTheWonResultWindowKeepsThePurseWithTheNextDay) {
  std::string stored;
  {
    GameHarness h;
    BootAt(h, 5, "1000");
    WinDay(h, 500);
    h.engine().SendQuit();  // the window closed: no Continue
    stored = h.StoredPrefs();
  }
  GameHarness next(stored);
  next.Boot();
  next.Advance(0.6f);
  // The win itself moved the day from 5 to 6, while the purse was still waiting to be paid.
  EXPECT_EQ(next.ui().level, 6);
  EXPECT_EQ(next.ui().longMoney, 1500);
  EXPECT_EQ(next.prefs().GetString("longmoney"), "1500");
  // The pending purse must be gone once it is paid, or each further start would add another 500.
  EXPECT_FALSE(next.prefs().HasKey(UIManager::kWonPurseKey));
  // Paid once: a further restart finds the same cash.
  const std::string again = next.StoredPrefs();
  next.engine().SendQuit();
  EXPECT_NE(again.find("\"1500\""), std::string::npos);
}

TEST(SaveSafety, ContinuePaysThePurseOnceEvenAcrossARestart) {
  std::string stored;
  {
    GameHarness h;
    BootAt(h, 5, "1000");
    WinDay(h, 500);
    h.Advance(1.0f);
    ASSERT_TRUE(h.Click(kContinue));
    h.Advance(1.2f);  // the payout lands a second after the press
    EXPECT_EQ(h.ui().longMoney, 1500);
    h.engine().SendQuit();
    stored = h.StoredPrefs();
  }
  GameHarness next(stored);
  next.Boot();
  next.Advance(0.6f);
  // 1000 + 500 paid by Continue; a second payment at this start would give 2000.
  EXPECT_EQ(next.ui().longMoney, 1500);
  EXPECT_EQ(next.ui().level, 6);
}

// A fault in the result window's continue never leaves the window a dead end: the purse is
// paid, the next day loads, and the game controller goes on.
TEST(SaveSafety, AFaultInContinueStillPaysThePurseAndGoesOn) {
  fdtest::ExpectErrorLine("planted continue fault");
  GameHarness h;
  BootAt(h, 5, "1000");
  WinDay(h, 500);
  h.Advance(1.0f);
  int faults = 1;
  h.haptics().beforePlay = [&] {
    if (faults-- > 0) throw std::runtime_error("planted continue fault");
  };
  ASSERT_TRUE(h.Click(kContinue));
  EXPECT_TRUE(h.log().Contains("planted continue fault")) << h.log().Text();
  EXPECT_TRUE(h.ui().enabled());
  ASSERT_TRUE(h.RunUntil([&] { return h.ui().GetMenuState() == Menu::start; }, 4));
  h.Advance(0.6f);
  EXPECT_EQ(h.ui().level, 6);
  EXPECT_EQ(h.ui().longMoney, 1500);
  EXPECT_EQ(h.prefs().GetString("longmoney"), "1500");
  EXPECT_FALSE(h.prefs().HasKey(UIManager::kWonPurseKey));
}

struct DayCase {
  int32_t stored;
  int32_t loaded;
};

// GoogleTest finds this by argument lookup and prints the day in failure messages instead of the
// raw bytes.
void PrintTo(const DayCase& c, std::ostream* os) { *os << "day " << c.stored; }

class DayRange : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayRange, IsClampedOnLoadAndTheNextWonDayStaysInRange) {
  GameHarness h;
  BootAt(h, GetParam().stored, "1000");
  EXPECT_EQ(h.ui().level, GetParam().loaded);
  // Out of range is said; a day in range (the last one included) loads without a word.
  EXPECT_EQ(h.log().Contains("saved day " + std::to_string(GetParam().stored)), GetParam().stored != GetParam().loaded)
      << h.log().Text();
  h.ui().EndGame(true);
  h.Advance(1.1f);
  EXPECT_EQ(h.ui().level, GetParam().loaded + 1);
  EXPECT_EQ(h.prefs().GetInt("level"), GetParam().loaded + 1);
}

// The largest int32_t would overflow on the next won day if it were not clamped first; zero and
// negative days become day 1.
INSTANTIATE_TEST_SUITE_P(Days, DayRange,
                         ::testing::Values(DayCase{std::numeric_limits<int32_t>::max(), UIManager::kLastDay},
                                           DayCase{UIManager::kLastDay + 1, UIManager::kLastDay},
                                           DayCase{UIManager::kLastDay, UIManager::kLastDay}, DayCase{0, 1},
                                           DayCase{-7, 1}, DayCase{std::numeric_limits<int32_t>::min(), 1},
                                           DayCase{12, 12}),
                         [](const auto& info) { return "stored_" + std::to_string(info.index); });

}  // namespace
