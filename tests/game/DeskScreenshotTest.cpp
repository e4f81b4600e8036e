// Renders the trading desk's stations and the day's results for people to look at, compares each
// frame with its golden image and checks what matters in it by name: the console and its buy and
// sell buttons where the camera shows them, the station's screen, the result window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/UIManager.h"
#include "game/trading/GameManager.h"
#include "game/trading/TaxPayScript.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/game/GoldenImage.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenProbe.h"

namespace {

class DeskScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  }
  // Boots into the given day with the given cash and presses play.
  void Play(int level, int64_t cash) {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", level);
    h.prefs().SetString("longmoney", std::to_string(cash));
    h.Boot();
    h.Advance(1.0f);
    ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
  }
  // Renders the frame, checks it holds a picture rather than a blank screen (a flat frame
  // compresses to a few kilobytes) and matches its golden image, and that each named object
  // shows its colour where it is drawn.
  void Shot(const std::string& name, const std::vector<std::string>& shown) {
    ScreenProbe probe = h.Probe(name);
    ASSERT_TRUE(probe.ok()) << probe.error();
    const auto path = std::filesystem::path(FD_SCREENSHOT_DIR) / (name + ".png");
    EXPECT_GT(std::filesystem::file_size(path), 15000u) << name;
    EXPECT_TRUE(GoldenImage::Matches(h.engine(), name));
    for (const std::string& object : shown) EXPECT_TRUE(probe.Shows(object)) << name;
  }
  // The trading machine of the day's tier, the one on the desk.
  std::string Machine() const {
    for (int i = 0; engine::GameObject* m = engine::GameObject::Find(DeskPaths::TradeMachine(i)); ++i)
      if (m->activeInHierarchy()) return DeskPaths::TradeMachine(i);
    return DeskPaths::TradeMachine(-1);  // none: finds nothing
  }
  // The console with its buy and sell buttons and their labels.
  std::vector<std::string> Console() const {
    const std::string m = Machine();
    return {DeskPaths::Under(m, DeskPaths::kConsole), DeskPaths::Under(m, DeskPaths::kBuyButton),
            DeskPaths::Under(m, DeskPaths::kSellButton), DeskPaths::Under(m, DeskPaths::kBuyLabel),
            DeskPaths::Under(m, DeskPaths::kSellLabel)};
  }
  static std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  GameHarness h;
};

TEST_F(DeskScreenshot, StartView) {
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 2);
  h.Boot();
  h.Advance(1.5f);
  // Each round side button with its caption: the word is inside what presses the button.
  Shot("desk_start",
       {PersistentUiPaths::kPlay, PersistentUiPaths::kLevelText, PersistentUiPaths::kMoneyBar,
        PersistentUiPaths::kMoneyBarAmount, PersistentUiPaths::IconOf(PersistentUiPaths::kHome),
        PersistentUiPaths::CaptionOf(PersistentUiPaths::kHome), PersistentUiPaths::IconOf(PersistentUiPaths::kStats),
        PersistentUiPaths::kHome, PersistentUiPaths::kCity, PersistentUiPaths::kMining, PersistentUiPaths::kUpgrade,
        PersistentUiPaths::kStats, PersistentUiPaths::kInvest, PersistentUiPaths::kSettings});
}

TEST_F(DeskScreenshot, TradeStation) {
  Play(2, 100);
  h.Advance(4.0f);
  const std::string screen = DeskPaths::Under(Machine(), DeskPaths::kTradeScreen);
  Shot("desk_trade",
       With(Console(), {DeskPaths::Under(screen, DeskPaths::kPrice), DeskPaths::Under(screen, DeskPaths::kTradeWindow),
                        PersistentUiPaths::kBidBar, PersistentUiPaths::kBidBarText}));
}

TEST_F(DeskScreenshot, BidStation) {
  Play(4, 1000);
  h.Advance(1.5f);
  const std::string screen = DeskPaths::Under(Machine(), DeskPaths::kBidScreen);
  Shot("desk_bid",
       With(Console(), {DeskPaths::Under(screen, DeskPaths::kScreenTitle), DeskPaths::Under(screen, DeskPaths::Bid(0)),
                        DeskPaths::Under(screen, DeskPaths::Bid(1)), PersistentUiPaths::kTargetBarText}));
}

TEST_F(DeskScreenshot, TaxStation) {
  Play(3, 1000);
  h.Advance(1.6f);
  const std::string screen = DeskPaths::Under(Machine(), DeskPaths::kTaxScreen);
  Shot(
      "desk_tax",
      With(Console(), {DeskPaths::Under(screen, DeskPaths::kScreenTitle), DeskPaths::Under(screen, DeskPaths::kTaxRate),
                       DeskPaths::Under(screen, DeskPaths::kStopButton), PersistentUiPaths::kTaxStopText}));
  h.ui().TaxStop();
  h.Advance(1.0f);
  Shot("desk_tax_result", With(Console(), {DeskPaths::Under(screen, DeskPaths::kTaxResultRow),
                                           DeskPaths::Under(screen, DeskPaths::kTaxResultFigure)}));
}

TEST_F(DeskScreenshot, ExchangeStation) {
  Play(5, 1000);
  h.Advance(1.2f);
  Shot("desk_exchange_card",
       {DeskPaths::kAtmBody, DeskPaths::kAtmScreenBg, DeskPaths::kAtmAmount, DeskPaths::kAtmInsertCardAsk,
        DeskPaths::kAtmCard, DeskPaths::kLedgeLabelText, PersistentUiPaths::kMoneyBar});
  h.Hold({540, 900}, 2.0f);
  h.Advance(0.5f);
  Shot("desk_exchange", {DeskPaths::kAtmBody, DeskPaths::kAtmDollars, DeskPaths::kAtmGaugeTrack,
                         DeskPaths::kExchangeButton, DeskPaths::kLedgeLabelText, PersistentUiPaths::kMoneyBar});
}

TEST_F(DeskScreenshot, WonDay) {
  Play(3, 1000);
  h.Advance(1.6f);
  h.ui().TaxStop();
  h.Advance(5.0f);
  Shot("desk_won", {PersistentUiPaths::kResultPanel, PersistentUiPaths::kResultBand, PersistentUiPaths::kResultTitle,
                    PersistentUiPaths::kTotalValue, PersistentUiPaths::kRewardWin, PersistentUiPaths::kContinue});
}

TEST_F(DeskScreenshot, LostDay) {
  Play(2, 100);
  // Nothing bought: the chart reaches its right edge and the day is lost.
  h.Advance(45.0f);
  Shot("desk_lost", {PersistentUiPaths::kResultPanel, PersistentUiPaths::kResultBand, PersistentUiPaths::kResultTitle,
                     PersistentUiPaths::kTotalValue, PersistentUiPaths::kRewardLose, PersistentUiPaths::kContinue});
}

}  // namespace
