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
    for (int i = 0; engine::GameObject* m = engine::GameObject::Find("Desk/TradeMachine" + std::to_string(i)); ++i)
      if (m->activeInHierarchy()) return "Desk/TradeMachine" + std::to_string(i);
    return "Desk/TradeMachine?";
  }
  // The console with its buy and sell buttons and their labels.
  std::vector<std::string> Console() const {
    const std::string c = Machine() + "/Console";
    return {c, c + "/BuyButtonHolder/BuyButton", c + "/SellButtonHolder/SellButton", c + "/ButtonLabels/Buy",
            c + "/ButtonLabels/Sell"};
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
       {PersistentUiPaths::kPlay, "UI-6/LevelText", PersistentUiPaths::kMoneyBar, "UI-6/MoneyBar/Amount",
        "UI-6/Start/Home/Icon", "UI-6/Start/Home/Caption", "UI-6/Start/Stats/Icon", PersistentUiPaths::kHome,
        PersistentUiPaths::kCity, PersistentUiPaths::kMining, PersistentUiPaths::kUpgrade, PersistentUiPaths::kStats,
        PersistentUiPaths::kInvest, PersistentUiPaths::kSettings});
}

TEST_F(DeskScreenshot, TradeStation) {
  Play(2, 100);
  h.Advance(4.0f);
  const std::string screen = Machine() + "/ScreenMount/TradeScreen";
  Shot("desk_trade", With(Console(), {screen + "/Price", screen + "/Chart/TradeWindow", "UI-6/Gameplay/BidBar",
                                      "UI-6/Gameplay/BidBar/Text"}));
}

TEST_F(DeskScreenshot, BidStation) {
  Play(4, 1000);
  h.Advance(1.5f);
  const std::string screen = Machine() + "/ScreenMount/BidScreen";
  Shot("desk_bid",
       With(Console(), {screen + "/Title", screen + "/Bid0", screen + "/Bid1", "UI-6/Gameplay/TargetBar/Text"}));
}

TEST_F(DeskScreenshot, TaxStation) {
  Play(3, 1000);
  h.Advance(1.6f);
  const std::string screen = Machine() + "/ScreenMount/TaxScreen";
  Shot("desk_tax", With(Console(), {screen + "/Title", screen + "/TaxBar/Rate", screen + "/TaxBar/StopButton",
                                    "UI-6/Gameplay/TaxStopText"}));
  h.ui().TaxStop();
  h.Advance(1.0f);
  Shot("desk_tax_result", With(Console(), {screen + "/TaxResult/Row", screen + "/TaxResult/Figure"}));
}

TEST_F(DeskScreenshot, ExchangeStation) {
  Play(5, 1000);
  h.Advance(1.2f);
  const std::string atm = "Desk/ExchangeMachine";
  Shot("desk_exchange_card",
       {atm + "/Body", atm + "/AtmScreen/Bg", atm + "/AtmScreen/Amount", atm + "/AtmScreen/InsertCard/Ask",
        atm + "/Card", atm + "/LedgeLabel/Text", PersistentUiPaths::kMoneyBar});
  h.Hold({540, 900}, 2.0f);
  h.Advance(0.5f);
  Shot("desk_exchange",
       {atm + "/Body", atm + "/AtmScreen/Exchange/Dollars", atm + "/AtmScreen/Exchange/Gauge/Track",
        atm + "/ExchangeButtonHolder/ExchangeButton", atm + "/LedgeLabel/Text", PersistentUiPaths::kMoneyBar});
}

TEST_F(DeskScreenshot, WonDay) {
  Play(3, 1000);
  h.Advance(1.6f);
  h.ui().TaxStop();
  h.Advance(5.0f);
  Shot("desk_won", {PersistentUiPaths::kResultPanel, "UI-6/Result/Panel/Band", "UI-6/Result/Panel/Band/Title",
                    "UI-6/Result/Panel/Total/Value", "UI-6/Result/Panel/RewardWin", PersistentUiPaths::kContinue});
}

TEST_F(DeskScreenshot, LostDay) {
  Play(2, 100);
  // Nothing bought: the chart reaches its right edge and the day is lost.
  h.Advance(45.0f);
  Shot("desk_lost", {PersistentUiPaths::kResultPanel, "UI-6/Result/Panel/Band", "UI-6/Result/Panel/Band/Title",
                     "UI-6/Result/Panel/Total/Value", "UI-6/Result/Panel/RewardLose", PersistentUiPaths::kContinue});
}

}  // namespace
