// Screenshots of the ad panel, the prize wheel and the exit panel, checked where named things
// are drawn (the colour inside their screen rectangles).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/possessions/SpinTheWheel.h"
#include "game/scenes/GiftWindowUi.h"
#include "game/services/DesktopPublisher.h"
#include "game/services/Publisher.h"
#include "game/ui/ExitPanelPaths.h"
#include "game/ui/GiftWindowPaths.h"
#include "game/ui/PublisherPaths.h"
#include "game/ui/UiKit.h"
#include "tests/game/bonus/ShotProbe.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenProbe.h"

namespace {

::testing::AssertionResult Near(engine::Color got, engine::Color want, float tolerance = 0.1f) {
  const float d = std::max({std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "colour (" << got.r << ", " << got.g << ", " << got.b << ") is not near ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

// A point inside a UI object, near its right edge (clear of a centred label or a left icon).
engine::Vector2 NearRightEdge(const std::string& path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  if (!go) return {-1, -1};
  auto* rt = go->transform()->AsRect();
  const engine::Vector3 p = go->transform()->position();
  return {p.x + rt->rect().width / 2 - 40, p.y};
}

class AdsScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer in this build";
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetString("pc", "11111");
    h.prefs().SetInt("level", 5);
    h.prefs().SetString("longmoney", "48000");
    h.prefs().SetString("btcAmount", "6");
    h.prefs().SetInt("gift", 80);
    h.Boot();
    h.Advance(0.6f);
  }
  void TearDown() override { Publisher::SetCurrent(&h.publisher()); }
  // A point on segment i of the wheel, at a fraction of the radius from the centre, with the
  // wheel turned by `turn` degrees.
  static engine::Vector2 OnSegment(int i, float fraction, float turn = 0) {
    const float clockwise = 45.0f * static_cast<float>(i) + 22.5f - turn;
    const float rad = clockwise * 3.14159265f / 180;
    const float r = GiftWindowUi::kWheelDiameter / 2 * fraction;
    return {540 + r * std::sin(rad), 960 + GiftWindowUi::kWheelCentreY + r * std::cos(rad)};
  }
  DesktopPublisher desktop;
  GameHarness h;
};

TEST_F(AdsScreenshot, AdPanel) {
  Publisher::SetCurrent(&desktop);
  desktop.OpenAd("level_win_kpra", [](bool) {});
  h.Advance(1.5f);
  auto shot = ShotProbe::Take(h, "ads_ad_panel");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(shot->At(NearRightEdge(PublisherPaths::kAdCard)), UiKit::kPanel));
  EXPECT_TRUE(Near(shot->At(NearRightEdge(PublisherPaths::kAdClose)), UiKit::kPanel));
  // The game under the ad is dimmed to near black.
  EXPECT_TRUE(Near(shot->At({60, 1500}), engine::Color(0, 0, 0), 0.12f));
  // Past the countdown the progress bar is full and gold at its right end.
  h.Advance(4.0f);
  auto done = ShotProbe::Take(h, "ads_ad_panel_done");
  ASSERT_TRUE(done);
  engine::GameObject* bar = engine::GameObject::Find(PublisherPaths::kAdProgress);
  ASSERT_NE(bar, nullptr);
  const engine::Vector3 p = bar->transform()->position();
  EXPECT_TRUE(Near(done->At({p.x + 360, p.y}), UiKit::kGold));
}

TEST_F(AdsScreenshot, PrizeWheel) {
  h.ui().ShowGiftWindow();
  h.Advance(1.2f);
  ScreenProbe probe = h.Probe("ads_prize_wheel");
  ASSERT_TRUE(probe.ok()) << probe.error();
  for (const std::string& path :
       {GiftWindowPaths::Segment(0), GiftWindowPaths::Segment(2), std::string(GiftWindowPaths::kHub),
        std::string(GiftWindowPaths::kPointer), std::string(GiftWindowPaths::kOpenGift)})
    EXPECT_TRUE(probe.Shows(path)) << path;
  auto shot = ShotProbe::Take(h, "ads_prize_wheel");
  ASSERT_TRUE(shot);
  // Boat and car red, cash green, coins gold, by segment, clockwise from the pointer.
  const engine::Color colours[8] = {UiKit::kRed,  UiKit::kGreen, UiKit::kGold, UiKit::kGreen,
                                    UiKit::kGold, UiKit::kRed,   UiKit::kGold, UiKit::kGreen};
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Near(shot->At(OnSegment(i, 0.9f)), colours[i])) << "segment " << i;
  EXPECT_TRUE(Near(shot->At(NearRightEdge(GiftWindowPaths::kOpenGift)), UiKit::kGreen));

  // After a spin the pointer shows the segment that paid.
  h.random().Script({166, 20.0f});  // segment 3
  h.ui().giftScript->UnlockGiftAfterAd();
  h.Advance(8.2f);
  auto spun = ShotProbe::Take(h, "ads_prize_wheel_spun");
  ASSERT_TRUE(spun);
  const engine::Vector2 underPointer{540, 960 + GiftWindowUi::kWheelCentreY + GiftWindowUi::kWheelDiameter / 2 * 0.85f};
  EXPECT_TRUE(Near(spun->At(underPointer), UiKit::kGreen));
}

TEST_F(AdsScreenshot, ExitPanel) {
  h.driver().Key(engine::KeyCode::Escape);
  h.Advance(0.5f);  // the panel pops in
  auto shot = ShotProbe::Take(h, "ads_exit_panel");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(shot->At(NearRightEdge(ExitPanelPaths::kCancel)), UiKit::kGold));
  EXPECT_TRUE(Near(shot->At(NearRightEdge(ExitPanelPaths::kAffirm)), UiKit::kRed));
  EXPECT_TRUE(Near(shot->At(NearRightEdge(ExitPanelPaths::kPanel)), UiKit::kPanel));
}

}  // namespace
