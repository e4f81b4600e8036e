// The mouse pointer's desktop extras: a pointer resting on a shortened amount shows it in full
// in a small tooltip, and a button under the pointer shows it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AmountTooltip.h"
#include "game/core/ExactAmount.h"
#include "game/core/UIManager.h"
#include "game/trading/BidScript.h"
#include "game/trading/GameManager.h"
#include "game/trading/TradeResultText.h"
#include "game/ui/AmountTooltipPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/UiKit.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenProbe.h"

using engine::Vector2;

namespace {

struct DollarCase {
  int64_t amount;
  const char* full;
  friend void PrintTo(const DollarCase& c, std::ostream* os) { *os << c.amount; }
};
class FullDollars : public ::testing::TestWithParam<DollarCase> {};

TEST_P(FullDollars, GroupsThreeDigitsWithTheSignInFront) {
  EXPECT_EQ(ExactAmount::FullDollars(GetParam().amount), GetParam().full);
}

INSTANTIATE_TEST_SUITE_P(Amounts, FullDollars,
                         ::testing::Values(DollarCase{0, "$0"}, DollarCase{999, "$999"}, DollarCase{1000, "$1,000"},
                                           DollarCase{1734560, "$1,734,560"}, DollarCase{-12000, "-$12,000"},
                                           DollarCase{INT64_MIN, "-$9,223,372,036,854,775,808"},
                                           DollarCase{INT64_MAX, "$9,223,372,036,854,775,807"}));

TEST(FullCoins, TwoDecimalsGrouped) {
  EXPECT_EQ(ExactAmount::FullCoins(12345.678), "12,345.68");
  EXPECT_EQ(ExactAmount::FullCoins(0.5), "0.50");
  EXPECT_EQ(ExactAmount::FullCoins(1000000), "1,000,000.00");
}

// The centre of a UI object in the pointer's logical coordinates (origin bottom left).
Vector2 Centre(const std::string& path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  EXPECT_NE(go, nullptr) << path;
  if (!go) return {};
  engine::Vector3 c[4];
  go->transform()->AsRect()->GetWorldCorners(c);
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

class Hover : public ::testing::Test {
 protected:
  void Start(const std::string& cash) {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", 5);
    h.prefs().SetInt("weekday", 2);
    h.prefs().SetString("longmoney", cash);
    h.prefs().SetString("btcAmount", "12345.678");
    h.Boot();
    h.Advance(0.8f);
  }
  void RestOn(Vector2 at, float seconds = 0.5f) {
    h.driver().PointerMove(at);
    h.Advance(seconds);
  }
  AmountTooltip& tip() { return *AmountTooltip::instance; }
  GameHarness h;
};

TEST_F(Hover, ARestingPointerShowsTheCashInFullUntilItMoves) {
  Start("1734560");
  const Vector2 cash = Centre(PersistentUiPaths::kMoneyBarAmount);
  ASSERT_EQ(engine::GameObject::Find(PersistentUiPaths::kMoneyBarAmount)->GetComponent<engine::Text>()->text, "$1.73M");
  h.driver().PointerMove(cash);
  h.Advance(0.2f);
  EXPECT_FALSE(tip().Shown()) << "not before the pointer has rested";
  h.Advance(0.3f);
  ASSERT_TRUE(tip().Shown());
  EXPECT_EQ(tip().ShownText(), "$1,734,560");
  // Moved away, pressed or gone from the window: it goes.
  RestOn(cash + Vector2{0, 400});
  EXPECT_FALSE(tip().Shown());
  RestOn(cash);
  EXPECT_TRUE(tip().Shown());
  h.engine().input().QueuePointerLeave();
  h.Frames(1);
  EXPECT_FALSE(tip().Shown());
}

TEST_F(Hover, NoTooltipWhileNobodySeesTheFramesAndTheRestCountsAfresh) {
  Start("1734560");
  const Vector2 cash = Centre(PersistentUiPaths::kMoneyBarAmount);
  RestOn(cash, 0.2f);
  h.engine().framesSeen = false;
  h.Advance(1.0f);
  EXPECT_FALSE(tip().Shown()) << "a tooltip for nobody";
  h.engine().framesSeen = true;
  h.Advance(0.2f);
  EXPECT_FALSE(tip().Shown()) << "the rest before the frames were seen counted";
  h.Advance(0.3f);
  ASSERT_TRUE(tip().Shown());
  EXPECT_EQ(tip().ShownText(), "$1,734,560");
  // Seen no more: the shown tip goes down.
  h.engine().framesSeen = false;
  h.Frames(1);
  EXPECT_FALSE(tip().Shown());
}

TEST_F(Hover, HoldingTabShowsTheCashInFullWithoutThePointer) {
  Start("1734560");
  h.engine().input().QueueKeyDown(engine::KeyCode::Tab);
  h.Frames(2);
  ASSERT_TRUE(tip().Shown());
  EXPECT_EQ(tip().ShownText(), "$1,734,560");
  h.engine().input().QueueKeyUp(engine::KeyCode::Tab);
  h.Frames(2);
  EXPECT_FALSE(tip().Shown());
}

TEST_F(Hover, CoinsShowTwoDecimalsAndASmallAmountNoTooltip) {
  Start("926");
  RestOn(Centre(PersistentUiPaths::kBtcBarAmount));
  ASSERT_TRUE(tip().Shown());
  EXPECT_EQ(tip().ShownText(), "12,345.68");
  // "$926" is already the whole amount.
  RestOn(Centre(PersistentUiPaths::kMoneyBarAmount));
  EXPECT_FALSE(tip().Shown());
}

TEST_F(Hover, TheResultWindowsTotalInFullAndNothingFromUnderAPopup) {
  Start("1000");
  h.ui().bidMoney = 2'500'000;
  h.ui().EndGame(false);
  h.Advance(1.2f);
  RestOn(Centre(PersistentUiPaths::kTotalValue));
  ASSERT_TRUE(tip().Shown());
  EXPECT_EQ(tip().ShownText(), "$2,500,000");
  // The settings panel's backdrop covers the money bar: the amount there is not what shows.
  h.driver().PointerMove({540, 60});
  h.Advance(0.1f);
  h.ui().OpenSettings();
  h.Advance(0.6f);
  RestOn(Centre(PersistentUiPaths::kMoneyBarAmount));
  EXPECT_FALSE(tip().Shown());
}

TEST_F(Hover, AButtonUnderThePointerShowsItAndTheTooltipIsDrawn) {
  Start("1734560");
  engine::Button* play = engine::GameObject::Find(PersistentUiPaths::kPlay)->GetComponent<engine::Button>();
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  ScreenProbe before = h.Probe("hover_none");
  ASSERT_TRUE(before.ok());
  RestOn(Centre(PersistentUiPaths::kPlay));
  ASSERT_TRUE(play->hovered());
  ScreenProbe over = h.Probe("hover_play");
  ASSERT_TRUE(over.ok());
  // The face is lighter than the plain gold, its label still drawn.
  const auto box = over.RectOf(PersistentUiPaths::kPlay);
  ASSERT_TRUE(box);
  const int plain = before.CountNear(*box, UiKit::kGold, 0.06f);
  EXPECT_GT(plain, box->width() * box->height() / 3);
  EXPECT_LT(over.CountNear(*box, UiKit::kGold, 0.06f), plain / 4) << "the hovered face is another colour";
  EXPECT_GT(over.CountNear(*box, engine::Color::Lerp(UiKit::kGold, engine::Color::white(), 0.14f), 0.06f), plain / 2);
  // The cash tooltip, drawn over the bar.
  RestOn(Centre(PersistentUiPaths::kMoneyBarAmount));
  ASSERT_TRUE(tip().Shown());
  EXPECT_FALSE(play->hovered());
  ScreenProbe shot = h.Probe("hover_cash_tooltip");
  ASSERT_TRUE(shot.ok());
  EXPECT_TRUE(shot.ShowsPanel(AmountTooltipPaths::kTip));
  EXPECT_TRUE(shot.ShowsText(AmountTooltipPaths::kTipText));
  const auto tipBox = shot.RectOf(AmountTooltipPaths::kTip);
  ASSERT_TRUE(tipBox);
  EXPECT_GE(tipBox->x0, 0);
  EXPECT_LE(tipBox->x1, shot.width());
  EXPECT_GE(tipBox->y0, 0);
}

// check-paths: fixture roots ResultProbe

// Where a text shows, in the pointer's coordinates: an overlay's rect as it is, a world screen's
// through the main camera.
Vector2 Shown(const engine::Text& text) {
  engine::Vector3 c[4];
  text.rectTransform()->GetWorldCorners(c);
  const engine::Vector3 mid = (c[0] + c[2]) * 0.5f;
  const auto* canvas = text.gameObject()->GetComponentInParent<engine::Canvas>();
  if (canvas && canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay) return {mid.x, mid.y};
  const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(mid);
  return {s.x, s.y};
}

// Amounts inside a text ("持有:+$1.73M", "目标:+$0/5.2K") and on the machines' world screens
// show in full too, with the rest of their text.
TEST_F(Hover, AmountsOnTheStationScreensAndInsideTextsShowInFull) {
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 4);  // a bid day
  h.prefs().SetInt("weekday", 2);
  h.prefs().SetString("longmoney", "1734560");
  h.Boot();
  h.Advance(0.8f);
  h.ui().PlayGame();
  h.Advance(3);
  GameManager& gm = *GameManager::instance;
  ASSERT_EQ(gm.gameState, GameManager::GameState::Bid);
  BidScript& bid = *gm.screens[0]->GetComponent<BidScript>();
  ASSERT_GE(bid.money, 4000) << "the stake is shortened";
  engine::Text& quarter = *bid.texts[0];
  RestOn(Shown(quarter));
  ASSERT_TRUE(tip().Shown()) << quarter.text << " on the bid screen";
  EXPECT_EQ(tip().ShownText(), ExactAmount::FullDollars(bid.money / 4));
  EXPECT_NE(tip().ShownText(), quarter.text);

  // The target bar's "目标:+$0/…" keeps its words and shows the target in full.
  const int64_t goal = h.ui().GetTargetProfit();
  ASSERT_GE(goal, 1'000) << "the target is shortened";
  engine::Text& target = *h.ui().profitText;
  EXPECT_EQ(ExactAmount::FullFor(target), "目标:+$0/" + ExactAmount::Grouped(static_cast<uint64_t>(goal)))
      << target.text;
  EXPECT_EQ(ExactAmount::FullFor(*h.ui().targetText), "赚取 " + ExactAmount::FullDollars(goal) + " 收益!")
      << h.ui().targetText->text;

  // A trade's result on the machine: the sign and the words stay.
  engine::GameObject* holder = engine::GameObject::CreateUI("ResultProbe", h.ui().profitText->transform()->parent());
  holder->AddComponent<engine::Text>();
  auto* result = holder->AddComponent<TradeResultText>();
  result->SetText(-2'500'000);
  EXPECT_EQ(result->text->text, "持有:-$2.5M");
  EXPECT_EQ(ExactAmount::FullFor(*result->text), "持有:-$2,500,000");
  // Written over by other code, it is no longer that amount: no tooltip.
  result->text->text = "持有:+$0";
  EXPECT_EQ(ExactAmount::FullFor(*result->text), "");
}

}  // namespace
