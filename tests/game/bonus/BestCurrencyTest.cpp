// Best currency, carried over the day's scene: turns, the right banknote, ties, the result and
// the reward, and closing where it was opened.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bonus/BestCurrencyManager.h"
#include "game/bonus/MatchManager.h"
#include "game/core/UIManager.h"
#include "game/scenes/bonus/CurrencyGames.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/CurrencyGamesPaths.h"
#include "game/ui/DeskPaths.h"
#include "tests/game/bonus/BonusDay.h"
#include "tests/game/bonus/BonusShot.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

using C = Currency::Countries;
constexpr int kDay = 12;
// Catalogue indices (country order).
constexpr int kUSA = 0, kCanada = 1, kEurope = 2, kUK = 3, kRussia = 4, kJapan = 7;

// Open boots a returning player on day 12 with the given cash and opens the game over that day's
// scene. Start then leaves the start menu, and Turn plays one answer at a time. Between turns the
// tests wait 1.1 s, because answers are ignored for about a second after the last one.
class BestCurrency : public ::testing::Test {
 protected:
  void Open(int64_t cash = 1'000'000) {
    BootReturningDay(h, kDay, cash);
    CurrencyGames::OpenBestCurrency();
    h.Frames(2);
    // A plain pointer into the canvas. It is valid until the game closes, so the checks after that
    // read the harness's UI and scene instead.
    game = GameObject::Find(BonusUiPaths::kCanvas)->GetComponent<BestCurrencyManager>();
    ASSERT_TRUE(game);
  }
  void Start() {
    ASSERT_TRUE(h.Click(BonusUiPaths::kStartButton));
    h.Frames(1);
    ASSERT_TRUE(game->gameStarted);
  }
  // Shows these three currencies and answers with banknote `pick`.
  void Turn(std::vector<int32_t> shown, int pick) {
    // The draw is replaced before Display, so the notes on screen and the answer check use the
    // same three. The pick is a position from the left, not a catalogue index: with {kUSA, kUK,
    // kJapan}, 1 is the pound.
    game->randomList = shown;
    game->Display();
    ASSERT_TRUE(h.Click(CurrencyGamesPaths::Note(pick)));
  }
  Color ProgressColour(int i) { return game->progressFills[static_cast<size_t>(i)]->color; }

  GameHarness h;
  BestCurrencyManager* game = nullptr;
};

struct TieCase {
  std::vector<double> values;
  int best;
  // gtest uses this to name a failing case by its values instead of dumping bytes.
  friend void PrintTo(const TieCase& c, std::ostream* os) {
    for (double v : c.values) *os << v << " ";
  }
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class BestCurrencyTies : public BestCurrency, public ::testing::WithParamInterface<TieCase> {};

TEST_P(BestCurrencyTies, MostValuableWithTheLeftOneOnATie) {
  Open();
  // The catalogue is cut down to the case's values in order, so index and position on screen are
  // the same.
  game->currencies.clear();
  for (double v : GetParam().values) game->currencies.push_back({"x", C::USA, v, "x", Color::white()});
  game->randomList = {0, 1, 2};
  EXPECT_EQ(game->BestOfTurn(), GetParam().best);
}

// An equal value further right does not take over: {2, 2, 1} gives 0 and {1, 3, 3} gives 1.
INSTANTIATE_TEST_SUITE_P(Values, BestCurrencyTies,
                         ::testing::Values(TieCase{{1.0, 1.27, 1.08}, 1}, TieCase{{2.0, 2.0, 1.0}, 0},
                                           TieCase{{1.0, 3.0, 3.0}, 1}, TieCase{{0.5, 0.2, 0.9}, 2}));

TEST_F(BestCurrency, RightWrongRightWinsATenthOfTheCash) {
  Open(1'000'000);
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kStartMenu)->activeInHierarchy());
  Start();
  EXPECT_EQ(game->tutorialText->text, "点击拿起资金");
  Turn({kUSA, kUK, kJapan}, 1);  // the pound: right
  EXPECT_EQ(game->successCount, 1);
  EXPECT_EQ(ProgressColour(0), BestCurrencyManager::kRight);
  EXPECT_TRUE(game->trueFalseSR[1]->gameObject()->activeSelf());
  // Answers in the second between turns are ignored.
  ASSERT_TRUE(h.Click(CurrencyGamesPaths::Note(0)));
  EXPECT_EQ(game->selectionCount, 1);
  h.Advance(1.1f);
  EXPECT_FALSE(game->waiting);
  EXPECT_FALSE(game->trueFalseSR[1]->gameObject()->activeSelf());  // marks cleared for the new turn
  Turn({kRussia, kEurope, kCanada}, 0);                            // the rouble: wrong, the euro was right
  // A wrong answer marks two notes: the chosen one as wrong and the best one as right.
  EXPECT_EQ(ProgressColour(1), BestCurrencyManager::kWrong);
  EXPECT_EQ(game->trueFalseSR[0]->color, BestCurrencyManager::kWrong);
  EXPECT_TRUE(game->trueFalseSR[1]->gameObject()->activeSelf());
  EXPECT_EQ(game->trueFalseSR[1]->color, BestCurrencyManager::kRight);
  h.Advance(1.1f);
  Turn({kCanada, kJapan, kUSA}, 2);  // the dollar: right
  // The third answer ends the game within the same click, without the pause. Two of three are
  // right, which wins 1,000,000 / 10 = 100,000.
  ASSERT_TRUE(game->ended());
  EXPECT_EQ(game->levelResultText->text, "成功!");
  EXPECT_EQ(game->rewardMoney, 100'000);
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kEndMenu)->activeInHierarchy());     // at once
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelFinish, "day12"), 0);  // no analytics here
  h.Advance(0.4f);
  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  // 1.3 s after the press the reward is in the cash while the game is still open; 0.4 s later it
  // has closed.
  h.Advance(1.3f);
  EXPECT_EQ(h.ui().longMoney, 1'100'000);
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kCanvas));
  h.Advance(0.4f);
  // Closed where it was opened: the day is not advanced and the scene stays.
  EXPECT_FALSE(GameObject::Find(BonusUiPaths::kCanvas));
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  EXPECT_EQ(h.ui().level, 12);
}

TEST_F(BestCurrency, WrongWrongRightLosesAndPaysNothing) {
  Open(1'000'000);
  Start();
  Turn({kUSA, kUK, kJapan}, 0);
  h.Advance(1.1f);
  Turn({kUSA, kUK, kJapan}, 2);
  h.Advance(1.1f);
  Turn({kUSA, kUK, kJapan}, 1);
  ASSERT_TRUE(game->ended());
  // One right answer of three is not enough, even though it is the last.
  EXPECT_EQ(game->successCount, 1);
  EXPECT_EQ(game->levelResultText->text, "失败!");
  EXPECT_EQ(game->rewardMoney, 0);
  EXPECT_FALSE(game->button3x->activeSelf());
  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  h.Advance(0.6f);
  EXPECT_FALSE(GameObject::Find(BonusUiPaths::kCanvas));
  EXPECT_EQ(h.ui().longMoney, 1'000'000);
}

TEST_F(BestCurrency, RichPlayerGetsTheCap) {
  Open(3'000'000);
  Start();
  for (int i = 0; i < 3; ++i) {
    Turn({kUSA, kUK, kJapan}, 1);
    h.Advance(1.1f);
  }
  // A tenth of 3,000,000 would be 300,000, so the cap of 250,000 applies.
  EXPECT_EQ(game->rewardMoney, 250'000);
}

TEST_F(BestCurrency, ScreenshotOfATurnAndTheEnd) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  Open();
  Start();
  // Set up by hand and not through Turn, which would also answer: the first shot needs the notes
  // without marks.
  game->randomList = {kUSA, kUK, kJapan};
  game->Display();
  {
    BonusShot shot(h, "bonus_bestcurrency_play");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Share(CurrencyGamesPaths::Note(0), Color::Hex(0x2E8B57), 0.06f),
              0.1);  // the face round its lighter frame
    EXPECT_GT(shot.Share(CurrencyGamesPaths::Note(1), Color::Hex(0x8E44AD), 0.06f),
              0.1);  // the face round its lighter frame
    EXPECT_GT(shot.Share(CurrencyGamesPaths::Note(2), Color::Hex(0xB03A5B), 0.06f),
              0.1);  // the face round its lighter frame
  }
  Turn({kUSA, kUK, kJapan}, 1);
  {
    BonusShot shot(h, "bonus_bestcurrency_answer");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Share(CurrencyGamesPaths::Progress(0), BestCurrencyManager::kRight, 0.05f), 0.3);
    EXPECT_GT(shot.Share(CurrencyGamesPaths::NoteMark(1), BestCurrencyManager::kRight, 0.1f), 0.05);
  }
  h.Advance(1.1f);
  for (int i = 0; i < 2; ++i) {
    Turn({kUSA, kUK, kJapan}, 1);
    h.Advance(1.1f);
  }
  {
    BonusShot shot(h, "bonus_bestcurrency_end");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Share(BonusUiPaths::kEndPanel, Color::Hex(0x2A3350), 0.05f), 0.4);
  }
}

}  // namespace

namespace {

// The settings carry a "小游戏" button in debug builds only; it opens the two games' panel.
TEST(MiniGamePanel, OnlyInDebugBuildsAndItOpensTheGames) {
  for (bool debug : {false, true}) {
    GameHarness h;
    // Putting the harness's own project id on the debug list makes this a debug build; it is done
    // before Boot, so the settings are built with it in force.
    if (debug) h.config().debugProjectIds = {h.config().projectId};
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", 12);
    h.Boot();
    h.Advance(0.6f);
    h.ui().OpenSettings();
    h.Advance(0.5f);
    // Without debug the lookup has to come back null: a button that is found fails the test, even
    // a hidden one.
    GameObject* button = GameObject::Find(DeskPaths::kSettingsMiniGames);
    ASSERT_EQ(button != nullptr, debug);
    if (!debug) continue;
    ASSERT_TRUE(h.Click(DeskPaths::kSettingsMiniGames));
    h.Advance(0.3f);
    ASSERT_TRUE(GameObject::Find(CurrencyGamesPaths::kPicker));
    ASSERT_TRUE(h.Click(CurrencyGamesPaths::kPickCurrencyMatch));
    h.Frames(2);
    EXPECT_TRUE(MatchManager::instance);
    EXPECT_FALSE(GameObject::Find(CurrencyGamesPaths::kPicker));
  }
}

}  // namespace
