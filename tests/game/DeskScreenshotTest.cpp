// Renders the trading desk's stations and the day's results for people to look at, and checks
// that each frame shows real content.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/UIManager.h"
#include "game/trading/GameManager.h"
#include "game/trading/TaxPayScript.h"
#include "tests/game/GoldenImage.h"
#include "tests/support/GameHarness.h"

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
    ASSERT_TRUE(h.Click("UI-6/Start/Play"));
  }
  // Renders the frame and checks it holds a picture rather than a blank screen: a flat frame
  // compresses to a few kilobytes.
  void Shot(const std::string& name) {
    ASSERT_TRUE(h.Screenshot(name));
    const auto path = std::filesystem::path(FD_SCREENSHOT_DIR) / (name + ".png");
    EXPECT_GT(std::filesystem::file_size(path), 15000u) << name;
    EXPECT_TRUE(GoldenImage::Matches(h.engine(), name));
  }
  GameHarness h;
};

TEST_F(DeskScreenshot, StartView) {
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 2);
  h.Boot();
  h.Advance(1.5f);
  Shot("desk_start");
}

TEST_F(DeskScreenshot, TradeStation) {
  Play(2, 100);
  h.Advance(4.0f);
  Shot("desk_trade");
}

TEST_F(DeskScreenshot, BidStation) {
  Play(4, 1000);
  h.Advance(1.5f);
  Shot("desk_bid");
}

TEST_F(DeskScreenshot, TaxStation) {
  Play(3, 1000);
  h.Advance(1.6f);
  Shot("desk_tax");
  h.ui().TaxStop();
  h.Advance(1.0f);
  Shot("desk_tax_result");
}

TEST_F(DeskScreenshot, ExchangeStation) {
  Play(5, 1000);
  h.Advance(1.2f);
  Shot("desk_exchange_card");
  h.Hold({540, 900}, 2.0f);
  h.Advance(0.5f);
  Shot("desk_exchange");
}

TEST_F(DeskScreenshot, WonDay) {
  Play(3, 1000);
  h.Advance(1.6f);
  h.ui().TaxStop();
  h.Advance(5.0f);
  Shot("desk_won");
}

TEST_F(DeskScreenshot, LostDay) {
  Play(2, 100);
  // Nothing bought: the chart reaches its right edge and the day is lost.
  h.Advance(45.0f);
  Shot("desk_lost");
}

}  // namespace
