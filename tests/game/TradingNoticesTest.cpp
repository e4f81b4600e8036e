// The small panels and aids around the trading day: the sale's floating result, the review
// stars, the new-purchase list, the settings panel and the desk's celebrations.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/trading/TradeResultText.h"
#include "game/ui/DeskPaths.h"
#include "tests/game/TradingFixture.h"

namespace {

using namespace engine;

// Checks the trading day's small panels by calling their methods and reading back the objects they
// change. The sale's floating text is tested alone, on a bare engine with one text object stepped
// by a headless driver. The other tests boot a whole game at level 2 through the shared fixture,
// then drive the UI manager and game manager directly. Only the settings panel's close button is
// pressed by a real click.
TEST(TradingResultText, SignAndColourFollowTheSale) {
  Engine engine;
  HeadlessDriver driver(engine);
  GameObject* go = GameObject::CreateUI("TradeResult");
  go->AddComponent<Text>();
  auto* result = go->AddComponent<TradeResultText>();
  driver.Frame();
  struct Case {
    int64_t profit;
    const char* text;
    Color colour;
  };
  // Zero counts as a gain, with a plus sign and green. The minus stands before the dollar sign,
  // and thousands shorten without trailing zeros: 1234 gives $1.23K, while -5000 gives -$5K.
  const Case cases[] = {{-250, "持有:-$250", Color::red()},
                        {0, "持有:+$0", Color::green()},
                        {1234, "持有:+$1.23K", Color::green()},
                        {-5000, "持有:-$5K", Color::red()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    result->SetText(c.profit);
    EXPECT_TRUE(result->text->enabled());
    EXPECT_EQ(result->text->text, c.text);
    EXPECT_EQ(result->text->color, c.colour);
  }
  // No frame runs between the four SetText calls, so these times count from the last one. At 0.5 s
  // the text has risen more than 100 units; by 1.1 s it is hidden and back at startPos, ready for
  // the next sale.
  driver.Advance(0.5f);
  EXPECT_GT(go->transform()->AsRect()->anchoredPosition.y, result->startPos.y + 100) << "it floats up";
  driver.Advance(0.6f);
  EXPECT_FALSE(result->text->enabled());
  EXPECT_EQ(go->transform()->AsRect()->anchoredPosition.y, result->startPos.y);
}

class TradingNotices : public TradingDay {};

TEST_F(TradingNotices, StarsLightUpToTheChosenCount) {
  Boot(2, 100);
  ASSERT_EQ(ui().starsLit.size(), 5u);
  EXPECT_FALSE(ui().rateButton->interactable());
  ui().StarCount(3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ui().starsLit[static_cast<size_t>(i)]->activeSelf(), i < 3);
  // Going down from three stars to one shows that StarCount also switches stars off, not just on.
  ui().StarCount(1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ui().starsLit[static_cast<size_t>(i)]->activeSelf(), i < 1);
  EXPECT_TRUE(ui().rateButton->interactable());
  ui().RateButton();
  EXPECT_EQ(h.prefs().GetInt("review", 0), 1);
}

TEST_F(TradingNotices, NewPurchasesAreCelebratedOnceAtTheDesk) {
  Boot(2, 100);
  ui().newPurchasesList.clear();
  // The list starts empty, so registering index 4 has to grow it to five entries, with the four
  // skipped ones false.
  ui().RegisterNewPurchases(4);
  EXPECT_EQ(ui().GetNewPurchases(), (std::vector<bool>{false, false, false, false, true}));
  gm().CelebrateNewPurchases();
  EXPECT_TRUE(gm().purchaseConfetties[4]->isPlaying());
  EXPECT_FALSE(gm().purchaseConfetties[0]->isPlaying());
  // Celebrating clears the flags but keeps the list's length, so a second visit to the desk finds
  // nothing new to play.
  EXPECT_EQ(ui().GetNewPurchases(), (std::vector<bool>(5, false)));
}

TEST_F(TradingNotices, SettingsShowTheVibrationStateAndAreRefusedOnTheWeekend) {
  Boot(2, 100);
  ui().weekDay = 6;
  ui().OpenSettings();
  EXPECT_FALSE(ui().settingObject->activeSelf());
  ui().weekDay = 2;
  ui().OpenSettings();
  EXPECT_TRUE(ui().settingObject->activeSelf());
  EXPECT_TRUE(ui().popUpOn);
  EXPECT_EQ(ui().hapticSettingText->text, "震动  开");
  ui().ToggleHaptics();
  EXPECT_EQ(ui().hapticSettingText->text, "震动  关");
  // The fallback is 1, so a toggle that failed to store its value would read as 1 and fail here.
  EXPECT_EQ(h.prefs().GetInt("haptics", 1), 0);
  ASSERT_TRUE(h.Click(DeskPaths::kSettingsClose));
  EXPECT_FALSE(ui().settingObject->activeSelf());
  EXPECT_FALSE(ui().popUpOn) << "closing the panel lets the day start again";
}

}  // namespace
