#include <gtest/gtest.h>

#include <algorithm>

#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/AutoplayReport.h"
#include "game/trading/GameManager.h"
#include "tests/support/GameHarness.h"

namespace {

// Plays until `days` rows are recorded or the game time runs out.
bool PlayDays(AutoPlayer& bot, size_t days, float maxSeconds) {
  const int frames = static_cast<int>(maxSeconds * 60);
  for (int i = 0; i < frames && bot.days().size() < days; ++i) bot.Frame();
  return bot.days().size() >= days;
}

}  // namespace

TEST(AutoPlayer, WinsTheFirstDayThroughTheTutorial) {
  GameHarness h;
  h.Boot();
  AutoPlayer bot(h.driver(), AutoplayStrategy::Careful);
  ASSERT_TRUE(PlayDays(bot, 1, 300)) << "stuck in scene " << h.scene();
  EXPECT_EQ(bot.days()[0].day, 1);
  EXPECT_TRUE(bot.days()[0].won);
  EXPECT_EQ(h.ui().level, 2);
}
// A start on an unreadable save shows a notice over everything; the bot closes it and plays on
// from the backup.
TEST(AutoPlayer, ClosesTheUnreadableSaveNoticeAndPlaysOn) {
  std::string backup;
  {
    GameHarness first;
    first.Boot();
    AutoPlayer bot(first.driver(), AutoplayStrategy::Careful);
    ASSERT_TRUE(PlayDays(bot, 1, 300));
    first.engine().SendQuit();
    backup = first.StoredPrefs();
  }
  GameHarness h("{\"level\": 1e999", backup);
  h.Boot();
  ASSERT_EQ(h.ui().level, 2);
  AutoPlayer bot(h.driver(), AutoplayStrategy::Careful);
  ASSERT_TRUE(PlayDays(bot, 1, 300)) << "stuck in scene " << h.scene();
  EXPECT_EQ(bot.days()[0].day, 2);
}

// The whole report of a run of `days` days from a fresh game with the harness's fixed seed.
std::string RunCsv(AutoplayStrategy s, size_t days, bool framesSeen = true) {
  GameHarness h;
  h.engine().framesSeen = framesSeen;
  h.Boot();
  AutoPlayer bot(h.driver(), s);
  EXPECT_TRUE(PlayDays(bot, days, 60.0f * static_cast<float>(days))) << "stuck in scene " << h.scene();
  return AutoplayReport::Csv(bot.days());
}

TEST(AutoPlayer, TheSameSeedAndStrategyGiveTheSameReport) {
  const std::string a = RunCsv(AutoplayStrategy::Greedy, 8);
  const std::string b = RunCsv(AutoplayStrategy::Greedy, 8);
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 9);
}

class AutoPlayerStrategies : public testing::TestWithParam<AutoplayStrategy> {};

// The headless bot's frames are never seen, and what only shows on screen skips its work there;
// the game played is the same: the first shopping weekends (confetti over the shops) and bonus
// wins included.
TEST(AutoPlayer, PlaysTheSameGameWhetherItsFramesAreSeenOrNot) {
  const std::string seen = RunCsv(AutoplayStrategy::Greedy, 24);
  const std::string unseen = RunCsv(AutoplayStrategy::Greedy, 24, false);
  EXPECT_EQ(seen, unseen);
  EXPECT_NE(seen.find("weekend"), std::string::npos);
}

// Every strategy plays through the first weeks, weekend included, never ends a day in debt and
// logs no error.
TEST_P(AutoPlayerStrategies, PlaysTwoWeeksWithoutEndingADayInDebt) {
  GameHarness h;
  h.Boot();
  AutoPlayer bot(h.driver(), GetParam());
  ASSERT_TRUE(PlayDays(bot, 14, 1200)) << "stuck in scene " << h.scene() << " after " << bot.days().size();
  bool weekend = false;
  for (const AutoplayDay& d : bot.days()) {
    EXPECT_GE(d.cash, 0) << "day " << d.day;
    weekend = weekend || d.station == "weekend";
  }
  EXPECT_TRUE(weekend);
  EXPECT_EQ(bot.days()[0].day, 1);
  // Routine events (an ad's name, the cross-promotion item shown) are not errors: the error
  // level is kept for faults and failures, so a real one stands out.
  std::string errors;
  for (const auto& line : h.log().Lines())
    if (line.level == engine::LogLevel::Error) errors += line.text + "\n";
  EXPECT_EQ(errors, "");
}

INSTANTIATE_TEST_SUITE_P(All, AutoPlayerStrategies,
                         testing::Values(AutoplayStrategy::Careful, AutoplayStrategy::Greedy, AutoplayStrategy::Idle),
                         [](const auto& info) { return std::string(AutoplayStrategyName(info.param)); });

TEST(AutoPlayer, CarefulEndsRicherThanIdle) {
  auto cashAfter = [](AutoplayStrategy s) {
    GameHarness h;
    h.Boot();
    AutoPlayer bot(h.driver(), s);
    PlayDays(bot, 12, 1200);
    return bot.days().empty() ? int64_t{0} : bot.days().back().cash;
  };
  EXPECT_GT(cashAfter(AutoplayStrategy::Careful), cashAfter(AutoplayStrategy::Idle));
}

struct CsvCase {
  AutoplayDay day;
  const char* row;
};

class AutoplayCsvRows : public testing::TestWithParam<CsvCase> {};

TEST_P(AutoplayCsvRows, FormatsOneRowPerDay) { EXPECT_EQ(AutoplayReport::CsvRow(GetParam().day), GetParam().row); }

INSTANTIATE_TEST_SUITE_P(Rows, AutoplayCsvRows,
                         testing::Values(CsvCase{{1, 1, "trade", 35, true, 143, 143, 0, 0, 1},
                                                 "1,1,trade,35,1,143,143,0,0.000000,1"},
                                         CsvCase{{6, 6, "weekend", 0, true, 9000000000LL, 9100000000LL, 1200, 0.125, 7},
                                                 "6,6,weekend,0,1,9000000000,9100000000,1200,0.125000,7"},
                                         CsvCase{{10, 4, "GraphRace", 0, false, 250, 250, 0, 1.5, 2},
                                                 "10,4,GraphRace,0,0,250,250,0,1.500000,2"}));

// The weekend sends the player home; the greedy bot goes round the shops with the store menu and
// buys through each shop's own button.
TEST(AutoPlayer, GreedyShopsOnTheWeekendThroughTheStoreMenu) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 6);
  h.prefs().SetInt("weekday", 6);
  h.prefs().SetString("longmoney", "100000");
  h.Boot();
  AutoPlayer bot(h.driver(), AutoplayStrategy::Greedy);
  ASSERT_TRUE(PlayDays(bot, 1, 300)) << "stuck in scene " << h.scene() << ": " << bot.DescribeScreen();
  ASSERT_FALSE(bot.purchases().empty());
  for (const AutoplayPurchase& p : bot.purchases()) EXPECT_LE(p.price, 100000) << p.item;
  EXPECT_LT(h.ui().longMoney, 100000);
  EXPECT_EQ(bot.days()[0].station, "weekend");
}

// 64-bit FNV-1a of the report: a fingerprint of the whole economy as the careful bot plays it.
uint64_t Fingerprint(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Sixty days of each bot on the harness's seed. A change of a fingerprint means the economy or
// the bot changed: when that was meant, put the new value here and say so in the commit.
struct FingerprintCase {
  AutoplayStrategy strategy;
  uint64_t fingerprint;
};

class SixtyDays : public testing::TestWithParam<FingerprintCase> {};

TEST_P(SixtyDays, GiveTheRecordedReport) {
  const std::string csv = RunCsv(GetParam().strategy, 60);
  EXPECT_EQ(Fingerprint(csv), GetParam().fingerprint)
      << "report:\n"
      << csv.substr(0, 400) << "\nfingerprint 0x" << std::hex << Fingerprint(csv);
}

INSTANTIATE_TEST_SUITE_P(All, SixtyDays,
                         testing::Values(FingerprintCase{AutoplayStrategy::Careful, 0x89801d51f55543dfull},
                                         FingerprintCase{AutoplayStrategy::Greedy, 0x8d664567de7b581full},
                                         FingerprintCase{AutoplayStrategy::Idle, 0xf44935b8f18a74d5ull}),
                         [](const auto& info) { return std::string(AutoplayStrategyName(info.param.strategy)); });
