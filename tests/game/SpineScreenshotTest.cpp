// Screenshots of the spine's screens for people to look at (build screenshots folder).
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/GoldenImage.h"
#include "tests/support/GameHarness.h"

namespace {

void ExpectPicture(GameHarness& h, const std::string& name) {
  ASSERT_TRUE(h.Screenshot(name)) << name;
#ifdef FD_SCREENSHOT_DIR
  const auto path = std::filesystem::path(FD_SCREENSHOT_DIR) / (name + ".png");
  ASSERT_TRUE(std::filesystem::exists(path));
  // A flat frame compresses to almost nothing; drawn panels, figures and text do not.
  EXPECT_GT(std::filesystem::file_size(path), 8000u) << path;
  EXPECT_TRUE(GoldenImage::Matches(h.engine(), name));
#endif
}

class SpineScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer in this build";
  }
};

TEST_F(SpineScreenshot, CharacterChoice) {
  GameHarness h;
  h.Boot();
  h.Advance(0.8f);
  ExpectPicture(h, "spine_character_choice");
}

TEST_F(SpineScreenshot, StartMenu) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 12);
  h.prefs().SetInt("weekday", 3);
  h.prefs().SetString("longmoney", "123456");
  h.prefs().SetString("btcAmount", "2.5");
  h.prefs().SetString("pc", "11111");
  h.Boot();
  h.Advance(1.2f);
  ExpectPicture(h, "spine_start_menu");
}

TEST_F(SpineScreenshot, ResultWindow) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 6);
  h.prefs().SetString("longmoney", "2400");
  h.Boot();
  h.Advance(0.6f);
  h.ui().totalProfit = 180;
  h.ui().bidMoney = 780;
  h.ui().EndGame(true);
  h.Advance(2.3f);
  ExpectPicture(h, "spine_result_won");
}

}  // namespace
