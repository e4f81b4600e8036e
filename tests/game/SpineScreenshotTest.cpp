// Screenshots of the spine's screens for people to look at (build screenshots folder), each
// compared with its golden image and checked by name where the things that matter are drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/ui/CharacterChoicePaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/game/GoldenImage.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenProbe.h"

namespace {

// Takes a named picture of the current screen and checks it in two ways: the listed objects must
// show in the probe, and where a screenshot folder is configured the PNG must exist, be larger
// than 8000 bytes and match its golden image. The tests prepare saved values or UI state, boot,
// let time pass so that the screen settles, and then call this helper. A failed ASSERT in here
// ends the helper, not the test that called it.
void ExpectPicture(GameHarness& h, const std::string& name, const std::vector<std::string>& shown) {
  ScreenProbe probe = h.Probe(name);
  ASSERT_TRUE(probe.ok()) << probe.error();
#ifdef FD_SCREENSHOT_DIR
  const auto path = std::filesystem::path(FD_SCREENSHOT_DIR) / (name + ".png");
  ASSERT_TRUE(std::filesystem::exists(path));
  // A flat frame compresses to almost nothing; drawn panels, figures and text do not.
  EXPECT_GT(std::filesystem::file_size(path), 8000u) << path;
  EXPECT_TRUE(GoldenImage::Matches(h.engine(), name));
#endif
  for (const std::string& object : shown) EXPECT_TRUE(probe.Shows(object)) << name;
}

class SpineScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the tests need no renderer check
    // of their own.
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer in this build";
  }
};

TEST_F(SpineScreenshot, CharacterChoice) {
  GameHarness h;
  h.Boot();
  h.Advance(0.8f);
  ExpectPicture(h, "spine_character_choice",
                {CharacterChoicePaths::kTitle, CharacterChoicePaths::kManLabel, CharacterChoicePaths::kManLabelText,
                 CharacterChoicePaths::kWomanLabel, CharacterChoicePaths::kManTorso, CharacterChoicePaths::kManHead,
                 CharacterChoicePaths::kWomanTorso, CharacterChoicePaths::kStage});
}

TEST_F(SpineScreenshot, StartMenu) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 12);
  h.prefs().SetInt("weekday", 3);
  // Money and bitcoin are stored as text, unlike the level and weekday, and all of it must be in
  // the store before Boot.
  h.prefs().SetString("longmoney", "123456");
  h.prefs().SetString("btcAmount", "2.5");
  h.prefs().SetString("pc", "11111");
  h.Boot();
  h.Advance(1.2f);
  ExpectPicture(
      h, "spine_start_menu",
      {PersistentUiPaths::kPlay, PersistentUiPaths::kLevelText, PersistentUiPaths::kMoneyBar,
       PersistentUiPaths::kMoneyBarAmount, PersistentUiPaths::kBtcBar, PersistentUiPaths::kBtcBarAmount,
       PersistentUiPaths::kDayBarFill, PersistentUiPaths::IconOf(PersistentUiPaths::kCity),
       PersistentUiPaths::CaptionOf(PersistentUiPaths::kCity), PersistentUiPaths::IconOf(PersistentUiPaths::kInvest),
       PersistentUiPaths::CaptionOf(PersistentUiPaths::kSettings)});
}

TEST_F(SpineScreenshot, ResultWindow) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 6);
  h.prefs().SetString("longmoney", "2400");
  h.Boot();
  h.Advance(0.6f);
  // No trade is played here, so the figures are set by hand before EndGame opens the window. They
  // agree with each other: a quarter of 2400 is 600, and 600 plus 180 profit is 780.
  h.ui().totalProfit = 180;
  h.ui().bidMoney = 780;
  h.ui().EndGame(true);
  h.Advance(2.3f);
  ExpectPicture(h, "spine_result_won",
                {PersistentUiPaths::kResultPanel, PersistentUiPaths::kResultTitle, PersistentUiPaths::kTradeProfitValue,
                 PersistentUiPaths::kTotalValue, PersistentUiPaths::kRewardWin, PersistentUiPaths::kContinue});
}

}  // namespace
