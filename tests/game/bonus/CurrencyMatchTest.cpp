// Currency match, carried over the day's scene: the chosen countries, drawing lines between the
// columns, redrawing, wrong pairs and the win.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/bonus/MatchManager.h"
#include "game/core/UIManager.h"
#include "game/scenes/bonus/CurrencyGames.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/CurrencyGamesPaths.h"
#include "tests/game/bonus/BonusDay.h"
#include "tests/game/bonus/BonusShot.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

constexpr int kDay = 12;

class CurrencyMatch : public ::testing::Test {
 protected:
  void Open(int64_t cash = 1'000'000) {
    BootReturningDay(h, kDay, cash);
    CurrencyGames::OpenCurrencyMatch();
    h.Frames(2);
    game = MatchManager::instance;
    ASSERT_TRUE(game);
  }
  Vector2 At(int point) {
    Vector2 p;
    EXPECT_TRUE(HeadlessDriver::ScreenPointOf(CurrencyGamesPaths::Point(point), p));
    return p;
  }
  // Presses on point a, drags to point b and lets go.
  void Line(int a, int b) {
    h.driver().PointerMove(At(a));
    h.driver().PointerDown(At(a));
    h.Frames(2);
    for (int i = 1; i <= 10; ++i) {
      h.driver().PointerMove(At(a) + (At(b) - At(a)) * (static_cast<float>(i) / 10));
      h.Frames(1);
    }
    h.driver().PointerUp(At(b));
    h.Frames(2);
  }
  // The banknote point (3 to 5) of the flag at point `flag`.
  int NoteOf(int flag) {
    for (int j = 0; j < 3; ++j)
      if (static_cast<int>(game->items[static_cast<size_t>(game->moneyList[static_cast<size_t>(j)])].country) ==
          game->countryList[static_cast<size_t>(flag)])
        return 3 + j;
    return -1;
  }

  GameHarness h;
  MatchManager* game = nullptr;
};

TEST(CurrencyMatchSetUp, ChoosesThreeCountriesWithAtMostOneFromTheSecondRow) {
  for (int run = 0; run < 6; ++run) {
    GameHarness h2;
    h2.Boot();
    h2.random().Script({4 + run % 4});  // the fifth candidate country
    CurrencyGames::OpenCurrencyMatch();
    h2.Frames(1);
    MatchManager* m = MatchManager::instance;
    ASSERT_TRUE(m);
    ASSERT_EQ(m->countryList.size(), 3u);
    int rare = 0;
    for (int c : m->countryList) {
      rare += c >= 4 ? 1 : 0;
      EXPECT_LE(c, 4 + run % 4);
    }
    EXPECT_LE(rare, 1);
    // Each chosen country has its banknote, in some order.
    std::vector<int> notes;
    for (int k : m->moneyList) notes.push_back(static_cast<int>(m->items[static_cast<size_t>(k)].country));
    std::vector<int> flags = m->countryList;
    std::sort(notes.begin(), notes.end());
    std::sort(flags.begin(), flags.end());
    EXPECT_EQ(notes, flags);
  }
}

TEST_F(CurrencyMatch, RightPairsWin) {
  Open(1'000'000);
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kFinger)->activeInHierarchy());
  for (int f = 0; f < 3; ++f) Line(f, NoteOf(f));
  ASSERT_TRUE(game->ended());
  EXPECT_TRUE(game->isGameOver);
  EXPECT_EQ(game->rewardMoney, 200'000);
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kEndMenu)->activeInHierarchy());
  EXPECT_FALSE(GameObject::Find(BonusUiPaths::kFinger)->activeInHierarchy());
  h.Advance(0.4f);
  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  h.Advance(2.5f);
  EXPECT_FALSE(GameObject::Find(BonusUiPaths::kCanvas));
  EXPECT_EQ(h.ui().longMoney, 1'200'000);
  EXPECT_EQ(h.ui().level, 12);
}

TEST_F(CurrencyMatch, WrongPairsLeaveTheGameRunningUntilRedrawn) {
  Open();
  // Each flag to the wrong note: a rotation of the right ones.
  for (int f = 0; f < 3; ++f) Line(f, NoteOf((f + 1) % 3));
  EXPECT_FALSE(game->ended());
  for (auto& [line, complete] : game->lineDict) EXPECT_TRUE(complete);
  // Redraw from each flag: the old line is reused and its old pair removed.
  for (int f = 0; f < 3; ++f) Line(f, NoteOf(f));
  EXPECT_TRUE(game->ended());
}

TEST_F(CurrencyMatch, DraggingWithinAColumnDrawsNothing) {
  Open();
  Line(0, 1);
  EXPECT_FALSE(game->holdStarted);
  for (auto& [line, complete] : game->lineDict) EXPECT_FALSE(complete);
  EXPECT_FALSE(game->lines[0]->gameObject()->activeSelf());
}

TEST_F(CurrencyMatch, JoiningAPointThatHasALineRemovesThatLine) {
  Open();
  Line(0, 3);
  const int first = game->connectionDict.at(3);
  Line(1, 3);  // note 3 taken from flag 0
  EXPECT_NE(game->connectionDict.at(3), first);
  EXPECT_FALSE(game->lineDict.at(first));
  EXPECT_EQ(game->connectionDict.count(0), 0u);  // the whole old pair goes
}

TEST_F(CurrencyMatch, ScreenshotInPlayAndAtTheEnd) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  Open();
  Line(0, NoteOf(0));
  {
    BonusShot shot(h, "bonus_match_play");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Share(CurrencyGamesPaths::Line(0), Color::Hex(0xF5B841), 0.1f),
              0.05);  // a thin slanted line in its box
    EXPECT_GT(shot.Share(CurrencyGamesPaths::Point(0), Color::Hex(0x2A3350), 0.05f), 0.05);
  }
  Line(1, NoteOf(1));
  Line(2, NoteOf(2));
  h.Advance(2.5f);
  {
    BonusShot shot(h, "bonus_match_end");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Share(BonusUiPaths::kEndPanel, Color::Hex(0x2A3350), 0.05f), 0.4);
  }
}

}  // namespace
