// The first day's scripted tutorial and its tip variant.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TutorialScript.h"
#include "game/ui/DeskPaths.h"
#include "tests/game/TradingFixture.h"

namespace {

class Tutorial : public TradingDay {
 protected:
  TutorialScript& script() { return *ui().tutorialScript; }
  bool PanelShown(int i) { return script().tutorialTexts[static_cast<size_t>(i)]->activeSelf(); }
  int ShownPanel() {
    int shown = -1;
    for (int i = 0; i < 5; ++i)
      if (PanelShown(i)) {
        EXPECT_EQ(shown, -1) << "two panels at once";
        shown = i;
      }
    return shown;
  }
  bool Paused() { return !chart().IsFlowing(); }
  // Presses the desk button (its path under the machine) as the player does, through the camera.
  void Press(const char* button) { ASSERT_TRUE(h.Click(DeskPaths::Under(DeskPaths::TradeMachine(0), button))); }
};

TEST_F(Tutorial, FirstDayRunsFromTheFirstPauseToTheClosingMessage) {
  Boot(1, 100);
  ASSERT_TRUE(ui().GetTutorialAB());
  ASSERT_TRUE(script().gameObject()->activeInHierarchy()) << "the tutorial is on for day 1";
  EXPECT_EQ(ui().targetProfit, 35);
  ui().PlayGame();

  // Pause 1: the price has dropped to 5; the first step asks for a buy.
  ASSERT_TRUE(h.RunUntil([&] { return chart().valueList.size() == 4 && Paused(); }, 20));
  EXPECT_EQ(chart().valueList.front(), 20);
  EXPECT_EQ(ui().currentPrice, 5);
  EXPECT_EQ(ShownPanel(), 0);
  EXPECT_TRUE(script().finger->gameObject()->activeSelf());
  h.Advance(1.0f);
  EXPECT_TRUE(Paused()) << "nothing moves until the player acts";
  EXPECT_FALSE(ui().ClickButton(1)) << "selling with nothing held does not advance";
  EXPECT_EQ(ShownPanel(), 0);
  Press(DeskPaths::kBuyButton);
  EXPECT_TRUE(ui().isBought);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(ShownPanel(), -1);

  // Pause 2 at the top of the rise: sell.
  ASSERT_TRUE(h.RunUntil([&] { return Paused(); }, 20));
  EXPECT_EQ(ShownPanel(), 1);
  Press(DeskPaths::kSellButton);
  EXPECT_FALSE(ui().isBought);
  EXPECT_GE(ui().totalProfit, 20);

  // Pause 3: buy again low; pause 4: sell high, which reaches the target.
  ASSERT_TRUE(h.RunUntil([&] { return Paused(); }, 20));
  EXPECT_EQ(ShownPanel(), 2);
  Press(DeskPaths::kBuyButton);
  ASSERT_TRUE(h.RunUntil([&] { return Paused(); }, 20));
  EXPECT_EQ(ShownPanel(), 3);
  Press(DeskPaths::kSellButton);
  EXPECT_GE(ui().totalProfit, 35);

  EXPECT_EQ(ShownPanel(), -1);
  h.Advance(1.05f);
  EXPECT_EQ(ShownPanel(), 4) << "the closing message follows 1 s after the last step";
  h.Advance(1.0f);
  EXPECT_EQ(ShownPanel(), -1);
  ASSERT_TRUE(RunToResult(5));
  EXPECT_TRUE(MenuIs(UIManager::MenuSelect::endWin));
}

TEST_F(Tutorial, TipVariantHoldsTheChartForItsTimer) {
  Boot(1, 100);
  // The third value picks the variant: 1 makes GetTutorialAB false. It is set before PlayGame so
  // that the day starts without the scripted steps.
  ui().SetABValues(0, 0, 1);
  ASSERT_FALSE(ui().GetTutorialAB());
  ui().PlayGame();
  ASSERT_TRUE(h.RunUntil([&] { return !chart().valueList.empty(); }, 3));
  engine::GameObject* tip = chart().TutorialTip.Get();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->activeSelf());
  const int64_t price = ui().currentPrice;
  // The tip is still up after 2.3 s and gone after 3.3 s, so its timer must end between the two.
  h.Advance(2.3f);
  EXPECT_EQ(ui().currentPrice, price) << "nothing moves while the tip is up";
  EXPECT_TRUE(tip->activeSelf());
  h.Advance(1.0f);
  EXPECT_FALSE(tip->activeSelf());
  EXPECT_TRUE(chart().IsFlowing());
}

TEST_F(Tutorial, NextStepFiveTimesShowsTheClosingMessageOnce) {
  Boot(1, 100);
  int closingShown = 0;
  bool wasShown = false;
  for (int i = 0; i < 5; ++i) ui().NextTutorialStep();
  for (int f = 0; f < 240; ++f) {
    h.Frames(1);
    bool shown = PanelShown(4);
    // Counts only the change from hidden to shown, so a message that stays up for many frames adds
    // one, and a second appearance would make it two.
    if (shown && !wasShown) ++closingShown;
    wasShown = shown;
  }
  EXPECT_EQ(closingShown, 1);
  EXPECT_FALSE(PanelShown(4));
}

}  // namespace

namespace {

// Ending the game in the middle of the first day's trade: buy at the first pause, let the chart
// flow again, press sell where the tutorial refuses it, then tear everything down.
TEST(TutorialTeardown, EndingTheEngineMidTradeFreesEveryObjectOnce) {
  auto h = std::make_unique<GameHarness>();
  h->prefs().SetInt("firstrun", 1);
  h->prefs().SetInt("level", 1);
  h->prefs().SetString("longmoney", "100");
  h->prefs().SetInt("review", 1);
  h->Boot();
  h->Advance(1.0f);
  UIManager& ui = h->ui();
  ASSERT_TRUE(ui.GetTutorialAB());
  ui.PlayGame();
  Window_Graph& chart = *GameManager::instance->window_Graph;
  ASSERT_TRUE(h->RunUntil([&] { return !chart.valueList.empty() && !chart.IsFlowing(); }, 20));
  ASSERT_TRUE(h->Click(DeskPaths::Under(DeskPaths::TradeMachine(0), DeskPaths::kBuyButton)));
  ASSERT_TRUE(ui.isBought);
  h->Advance(0.3f);
  ASSERT_TRUE(chart.IsFlowing());
  h->Click(DeskPaths::Under(DeskPaths::TradeMachine(0), DeskPaths::kSellButton));
  EXPECT_TRUE(ui.isBought) << "day 1 sells only at the tutorial's pause";
  h.reset();
}

}  // namespace
