// The day's menus and level progression through the persistent UI: the play button, bonus
// levels, weekend refusals, the result window and the ways onward.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/trading/GameManager.h"
#include "game/ui/GiftWindowPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/support/GameHarness.h"

namespace {

using Scenes = UIManager::Scenes;
using Menu = UIManager::MenuSelect;
constexpr const char* kPlay = PersistentUiPaths::kPlay;
constexpr const char* kContinue = PersistentUiPaths::kContinue;

int Index(Scenes s) { return static_cast<int>(s); }

// A returning player on the given day, with the fade-in finished.
void BootAt(GameHarness& h, int level, int weekday = 1, const std::string& cash = "1000",
            const std::string& machines = "11111") {
  // The preferences go in before Boot, because the game starts from what they hold. The cash is
  // kept as a decimal string, the form the payout tests read back.
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("pc", machines);
  h.prefs().SetInt("level", level);
  h.prefs().SetInt("weekday", weekday);
  h.prefs().SetString("longmoney", cash);
  h.Boot();
  // 0.6 s outlasts the 0.5 s clearing of the fader, so a test starts from a settled start menu.
  h.Advance(0.6f);
}

struct DayCase {
  int level;
  Scenes scene;  // Gameplay: an ordinary day
  // GoogleTest finds PrintTo by argument-dependent lookup, so a failing parameter prints as a day
  // and a scene instead of raw bytes.
  friend void PrintTo(const DayCase& c, std::ostream* os) {
    *os << "day " << c.level << " -> scene " << static_cast<int>(c.scene);
  }
};

class BonusScheduleTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(BonusScheduleTest, PlayOpensTheDayOrItsBonusLevel) {
  GameHarness h;
  BootAt(h, GetParam().level);
  ASSERT_TRUE(h.Click(kPlay));
  h.Advance(0.6f);
  EXPECT_EQ(h.scene(), Index(GetParam().scene)) << "day " << GetParam().level;
  // The flag has to agree with the scene in both directions: set for a bonus level, clear on an
  // ordinary day.
  EXPECT_EQ(h.ui().bonusScenePlaying, GetParam().scene != Scenes::Gameplay);
  // Starting a bonus level does not advance the day.
  EXPECT_EQ(h.ui().level, GetParam().level);
  EXPECT_EQ(h.prefs().GetInt("level"), GetParam().level);
}

// Day 5 is a multiple of five and still ordinary, as the first bonus level comes on day 10. Day 85
// lies beyond the first cycle: 85 / 5 = 17 and 17 % 8 = 1, the same slot as day 45.
INSTANTIATE_TEST_SUITE_P(TextCases, BonusScheduleTest,
                         ::testing::Values(DayCase{5, Scenes::Gameplay}, DayCase{9, Scenes::Gameplay},
                                           DayCase{10, Scenes::UntangleGraph}, DayCase{40, Scenes::UploadVirus},
                                           DayCase{85, Scenes::InfoTheft}));

// Builds the expected schedule for days 10 to 49. Multiples of five index the table by (d / 5) %
// 8, so day 10 takes slot 2, day 35 slot 7, day 40 wraps to slot 0 and day 45 takes slot 1.
// Starting at 10 is why the first entry used is not the first in the table.
std::vector<DayCase> OneCycle() {
  const Scenes byFifth[8] = {Scenes::UploadVirus, Scenes::InfoTheft,   Scenes::UntangleGraph, Scenes::SortMoney,
                             Scenes::GraphRace,   Scenes::RotateGraph, Scenes::SafeCrack,     Scenes::FakeMoney};
  std::vector<DayCase> days;
  for (int d = 10; d < 50; ++d) days.push_back({d, d % 5 == 0 ? byFifth[(d / 5) % 8] : Scenes::Gameplay});
  return days;
}

INSTANTIATE_TEST_SUITE_P(FortyDayCycle, BonusScheduleTest, ::testing::ValuesIn(OneCycle()));

TEST(DayFlow, AnUnboughtMachineTierIsOfferedAndBlocksPlay) {
  GameHarness h;
  // The machine string has one digit per tier, and here only the first is owned. On day 25 that is
  // enough to raise the offer; the next test differs just in its second digit.
  BootAt(h, 25, 1, "1000", "10000");
  // The popup flag is already set before the window is checked, which happens after another 1.8 s.
  EXPECT_TRUE(h.ui().popUpOn);
  h.Advance(1.8f);
  EXPECT_TRUE(h.ui().tradeUpgradePopup->activeSelf());
  h.Click(PersistentUiPaths::kPlay);  // lands on the popup's backdrop
  EXPECT_EQ(h.ui().GetMenuState(), Menu::start);
  ASSERT_TRUE(h.Click(PersistentUiPaths::kTradeUpgradeNo));
  EXPECT_FALSE(h.ui().tradeUpgradePopup->activeSelf());
  EXPECT_FALSE(h.ui().popUpOn);
  ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
  h.Advance(0.6f);
  // Day 25 is a bonus day (25 / 5 = 5), so once the offer is declined play leads to the bonus
  // level and not to the desk.
  EXPECT_EQ(h.scene(), Index(Scenes::RotateGraph));
}

TEST(DayFlow, AnOwnedMachineTierIsNotOffered) {
  GameHarness h;
  BootAt(h, 25, 1, "1000", "11000");
  h.Advance(1.8f);
  EXPECT_FALSE(h.ui().popUpOn);
  EXPECT_FALSE(h.ui().tradeUpgradePopup->activeSelf());
}

TEST(DayFlow, AnOrdinaryDayStartsTradingAtTheDesk) {
  GameHarness h;
  BootAt(h, 4);
  ASSERT_TRUE(h.Click(kPlay));
  EXPECT_EQ(h.ui().GetMenuState(), Menu::gameplay);
  EXPECT_TRUE(h.ui().tradeStarted);
  // No stake has been placed yet, so the amount remembered at the start equals the full cash from
  // BootAt.
  EXPECT_EQ(h.ui().moneyAtStart, 1000);
  EXPECT_FALSE(h.ui().myBtcBar->activeSelf());
  ASSERT_NE(GameManager::instance, nullptr);
  EXPECT_EQ(GameManager::instance->gameState, GameManager::GameState::Bid);
}

TEST(DayFlow, WeekendRefusesPlayButStillReportsTheStart) {
  GameHarness h;
  BootAt(h, 3, 6);
  // The click itself succeeds, since the button is there and receives it. The refusal happens
  // behind the button, and shows in the menu state and the scene.
  ASSERT_TRUE(h.Click(kPlay));
  h.Advance(0.6f);
  EXPECT_EQ(h.ui().GetMenuState(), Menu::start);
  EXPECT_FALSE(h.ui().tradeStarted);
  EXPECT_EQ(h.scene(), Index(Scenes::Gameplay));
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelStart, "day3"), 1);
}

TEST(DayFlow, AnOpenPopupRefusesPlay) {
  GameHarness h;
  BootAt(h, 3);
  // This sets only the flag and puts no backdrop over the button, so the click still reaches it
  // and the refusal comes from the flag alone. The start is reported even so.
  h.ui().SetPopupOn();
  ASSERT_TRUE(h.Click(kPlay));
  EXPECT_EQ(h.ui().GetMenuState(), Menu::start);
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelStart, "day3"), 1);
  h.ui().SetPopupOff();
  ASSERT_TRUE(h.Click(kPlay));
  EXPECT_EQ(h.ui().GetMenuState(), Menu::gameplay);
}

struct NavCase {
  const char* name;
  // A pointer to member lets one test body call a different UIManager method for each row.
  void (UIManager::*open)();
  Scenes scene;
  bool refusedOnWeekend;
  friend void PrintTo(const NavCase& c, std::ostream* os) { *os << c.name; }
};

class NavigationTest : public ::testing::TestWithParam<std::tuple<NavCase, int>> {};

TEST_P(NavigationTest, OpensItsSceneUnlessRefusedOnTheWeekend) {
  const NavCase& nav = std::get<0>(GetParam());
  const int weekday = std::get<1>(GetParam());
  GameHarness h;
  BootAt(h, 3, weekday);
  (h.ui().*nav.open)();
  h.Advance(0.6f);
  // Both conditions must hold: weekday 3 refuses nothing, and on weekday 6 the rows marked false
  // still open their scene.
  const bool refused = nav.refusedOnWeekend && weekday == 6;
  EXPECT_EQ(h.scene(), refused ? Index(Scenes::Gameplay) : Index(nav.scene)) << nav.name << " on weekday " << weekday;
  // A refused button leaves the start menu as it was.
  EXPECT_EQ(h.ui().menus[0]->activeSelf(), refused) << nav.name;
}

// Combine pairs the seven rows with both weekdays, giving 14 cases. A new button needs just one
// row here to be tried on a weekday and on the weekend.
INSTANTIATE_TEST_SUITE_P(
    Table, NavigationTest,
    ::testing::Combine(::testing::Values(NavCase{"GoHome", &UIManager::GoHome, Scenes::Home, true},
                                         NavCase{"OpenUpgradeShop", &UIManager::OpenUpgradeShop, Scenes::PcShop, true},
                                         NavCase{"OpenBitcoinShop", &UIManager::OpenBitcoinShop, Scenes::BitcoinMining,
                                                 true},
                                         NavCase{"OpenCharShop", &UIManager::OpenCharShop, Scenes::CharShop, false},
                                         NavCase{"OpenCityView", &UIManager::OpenCityView, Scenes::CityView, false},
                                         NavCase{"OpenBoatShop", &UIManager::OpenBoatShop, Scenes::BoatShop, false},
                                         NavCase{"OpenPlaneShop", &UIManager::OpenPlaneShop, Scenes::PlaneShop, false}),
                       ::testing::Values(3, 6)));

TEST(DayFlow, ChooseCharacterOnlyUntilTheChoiceWasMade) {
  GameHarness h;
  BootAt(h, 3);
  h.ui().ChooseCharacter();
  h.Advance(0.6f);
  EXPECT_EQ(h.scene(), Index(Scenes::CharShop));
  EXPECT_TRUE(h.ui().IsChoosingCharacter());
  h.ui().SetChoosingCharacterOff();
  EXPECT_EQ(h.prefs().GetInt("charChosen"), 1);
  // Going back to the desk first matters: if the second ChooseCharacter were called from the
  // character shop, the scene could not show whether it was refused.
  h.ui().SelectScene(Scenes::Gameplay);
  h.Advance(0.6f);
  h.ui().ChooseCharacter();
  h.Advance(0.6f);
  EXPECT_EQ(h.scene(), Index(Scenes::Gameplay));
  EXPECT_FALSE(h.ui().IsChoosingCharacter());
}

TEST(DayFlow, EverySceneChangeFadesOutAndBackIn) {
  GameHarness h;
  BootAt(h, 3);
  engine::Image* fader = h.ui().fader.Get();
  ASSERT_NE(fader, nullptr);
  EXPECT_FLOAT_EQ(fader->color.a, 0);
  h.ui().SelectScene(Scenes::Home);
  // Half of the 0.5 s fade has passed, so the old scene is still loaded and the alpha is near the
  // middle. The wide bounds leave room for frame steps.
  h.Advance(0.25f);
  EXPECT_EQ(h.scene(), Index(Scenes::Gameplay));
  EXPECT_GT(fader->color.a, 0.3f);
  EXPECT_LT(fader->color.a, 0.8f);
  // The load follows the fade to black; the new scene then starts black and clears in 0.5 s.
  h.RunUntil([&] { return h.scene() == Index(Scenes::Home); }, 0.4f);
  EXPECT_EQ(h.scene(), Index(Scenes::Home));
  EXPECT_GT(fader->color.a, 0.9f);
  h.Advance(0.25f);
  EXPECT_GT(fader->color.a, 0.2f);
  EXPECT_LT(fader->color.a, 0.8f);
  // 0.25 s and 0.3 s together exceed the 0.5 s clearing, so the alpha has reached exactly zero.
  h.Advance(0.3f);
  EXPECT_FLOAT_EQ(fader->color.a, 0);
}

// A day ended at the desk with a purse of `purse` (the stake plus the trades).
void EndDay(GameHarness& h, bool success, int64_t purse) {
  // The purse is written directly to the field, which leaves the cash untouched. A test that wants
  // the stake deducted calls SetBidMoney first.
  h.ui().bidMoney = purse;
  h.ui().EndGame(success);
  h.Advance(1.1f);  // the result menu comes 1 s after the end
}

TEST(DayFlow, WonDayResultWindow) {
  GameHarness h;
  BootAt(h, 5, 5);
  // The trade profit and the purse get unrelated values, so 120 and 500 show which of them feeds
  // which text.
  h.ui().totalProfit = 120;
  EndDay(h, true, 500);
  UIManager& ui = h.ui();
  EXPECT_EQ(ui.GetMenuState(), Menu::endWin);
  EXPECT_EQ(ui.completedFailed->text, "成功!");
  EXPECT_EQ(ui.continueButtonText->text, "下一天");
  EXPECT_EQ(ui.dayText->text, "第5天 ");
  EXPECT_EQ(ui.tradeProfitText->text, "$120");
  EXPECT_EQ(ui.taxExchangeHeaderText->text, "收益");
  EXPECT_EQ(ui.totalProfitText->text, "$500");
  EXPECT_EQ(ui.teProfit, 500);
  EXPECT_EQ(ui.bandImage->color, ui.bandColors[0]);
  EXPECT_TRUE(ui.rewardButtonWin->activeSelf());
  EXPECT_FALSE(ui.rewardButtonLose->activeSelf());
  // The day number shown is the day just won; the controller has moved on.
  EXPECT_EQ(ui.levelText->text, "第5天");
  EXPECT_EQ(ui.level, 6);
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelFinish, "day5"), 1);
  // The continue button waits a second.
  EXPECT_FALSE(ui.continueButtonObject->activeSelf());
  h.Advance(1.0f);
  EXPECT_TRUE(ui.continueButtonObject->activeSelf());
}

TEST(DayFlow, LostDayResultWindow) {
  GameHarness h;
  BootAt(h, 4, 2);
  h.ui().totalProfit = -20;
  EndDay(h, false, 80);
  UIManager& ui = h.ui();
  EXPECT_EQ(ui.GetMenuState(), Menu::endLose);
  EXPECT_EQ(ui.completedFailed->text, "达成目标失败！");
  EXPECT_EQ(ui.continueButtonText->text, "再次尝试");
  EXPECT_EQ(ui.rewardButtonLoseText->text, " 获得 +$80");
  // The minus sign goes before the dollar sign, and a negative result is also coloured red.
  EXPECT_EQ(ui.tradeProfitText->text, "-$20");
  EXPECT_EQ(ui.tradeProfitText->color, engine::Color::red());
  EXPECT_EQ(ui.failRewardMoney, 80);
  EXPECT_EQ(ui.bandImage->color, ui.bandColors[1]);
  EXPECT_EQ(ui.level, 4);
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelFail, "day4"), 1);
}

TEST(DayFlow, ContinueTappedTwicePaysOnce) {
  GameHarness h;
  BootAt(h, 5, 5);
  EndDay(h, true, 500);
  h.Advance(1.0f);
  // Read after the win but before any continue, so the difference is the payout alone. No stake
  // was deducted in this test, hence exactly 500 more.
  const int64_t before = h.ui().longMoney;
  ASSERT_TRUE(h.Click(kContinue));
  ASSERT_TRUE(h.Click(kContinue));
  // Calls the handler directly as a third attempt, so paying once does not depend on the button
  // blocking the tap.
  h.ui().NextLevel();
  h.Advance(1.2f);
  EXPECT_EQ(h.ui().longMoney, before + 500);
  EXPECT_EQ(h.prefs().GetString("longmoney"), std::to_string(before + 500));
}

TEST(DayFlow, TheWeekdayIsWrittenByTheSaveBeforeTheReload) {
  GameHarness h;
  BootAt(h, 5, 5);
  EndDay(h, true, 500);
  // The win saves the next day with this day's weekday ...
  EXPECT_EQ(h.prefs().GetInt("level"), 6);
  // Between the win and the reload the stored weekday is still 5 while the one in memory is
  // already 6.
  EXPECT_EQ(h.prefs().GetInt("weekday"), 5);
  EXPECT_EQ(h.ui().weekDay, 6);
  h.Advance(1.0f);
  ASSERT_TRUE(h.Click(kContinue));
  // ... and the way onward (payout, gift window, 0.5 s, save, fade) writes the new weekday.
  ASSERT_TRUE(h.RunUntil([&] { return h.Click(GiftWindowPaths::kContinue); }, 4));
  // The level has been 6 since the win, so it cannot prove the reload by itself. The return to the
  // start menu is what marks it.
  const bool reloaded = h.RunUntil(
      [&] { return h.ui().currentScene == 1 && h.ui().level == 6 && h.ui().GetMenuState() == Menu::start; }, 4);
  ASSERT_TRUE(reloaded);
  EXPECT_EQ(h.prefs().GetInt("weekday"), 6);
  EXPECT_EQ(h.ui().weekDay, 6);
  EXPECT_EQ(h.ui().level, 6);
  EXPECT_EQ(h.ui().levelText->text, "第6天");
}

TEST(DayFlow, LostDayPaysBackThePurseAndRestartsTheSameDay) {
  GameHarness h;
  BootAt(h, 4, 2, "1000");
  // The stake left the cash when trading began.
  h.ui().SetBidMoney(300);
  EndDay(h, false, 80);
  h.Advance(1.0f);
  ASSERT_TRUE(h.Click(kContinue));
  EXPECT_EQ(h.ui().longMoney, 700 + 80);
  EXPECT_EQ(h.prefs().GetString("longmoney"), "780");
  h.ui().NextLevel();  // a second tap pays nothing more
  h.Advance(1.2f);
  EXPECT_EQ(h.ui().level, 4);
  EXPECT_EQ(h.ui().weekDay, 2);
  EXPECT_EQ(h.ui().longMoney, 780);
  EXPECT_EQ(h.ui().GetMenuState(), Menu::start);
  EXPECT_EQ(h.scene(), Index(Scenes::Gameplay));
}

TEST(DayFlow, IncreaseLevelAdvancesDayAndWeekdayAndSaves) {
  GameHarness h;
  // Weekday 6 is the last one, so the next day wraps to 1 while the day number simply goes from 10
  // to 11.
  BootAt(h, 10, 6);
  h.ui().IncreaseLevel();
  EXPECT_EQ(h.prefs().GetInt("level"), 11);
  EXPECT_EQ(h.prefs().GetInt("weekday"), 1);
}

TEST(DayFlow, StartMenuShowsDayAndMoney) {
  GameHarness h;
  BootAt(h, 12, 3, "123456");
  UIManager& ui = h.ui();
  EXPECT_EQ(ui.GetMenuState(), Menu::start);
  EXPECT_TRUE(ui.levelText->gameObject()->activeSelf());
  EXPECT_EQ(ui.levelText->text, "第12天");
  EXPECT_TRUE(ui.myMoneyBar->activeSelf());
  // 123456 is shortened to whole thousands with a K.
  EXPECT_EQ(ui.moneyText->text, "$123K");
  EXPECT_TRUE(ui.myBtcBar->activeSelf());
  EXPECT_EQ(ui.btcAmount->text, "0.00");
  for (auto& b : ui.otherButtons) EXPECT_TRUE(b->activeSelf());
}

TEST(DayFlow, DayOneHidesTheOtherStartButtons) {
  GameHarness h;
  BootAt(h, 1);
  for (auto& b : h.ui().otherButtons) EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(h.ui().targetProfit, 35);
}

}  // namespace
