// What a player sees at the desk: labels left uncovered, hints that travel with their station,
// the finger beside its text, the lost day's character in frame and the win's confetti in
// front of the result window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TutorialScript.h"
#include "game/scenes/PersistentUi.h"
#include "game/ui/CharacterChoicePaths.h"
#include "game/ui/ConfettiOverlay.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/KeyHelpPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/WorldAnchor.h"
#include "tests/game/LabelFaults.h"
#include "tests/game/ScreenPixels.h"
#include "tests/game/TradingFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

using namespace look;

// The screen rectangle a 3D object's unit box (a primitive's extent) projects to.
Box ProjectedBox(engine::Transform* t, Vector3 half) {
  engine::Camera* cam = engine::Camera::main();
  // Starts inside out, with the minimum far above the maximum, so that the first projected corner
  // sets all four sides.
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (int k = 0; k < 8; ++k) {
    // The three bits of k pick the sign on each axis, which visits all eight corners. For k = 5,
    // binary 101, the corner is (+x, -y, +z).
    Vector3 local{(k & 1) ? half.x : -half.x, (k & 2) ? half.y : -half.y, (k & 4) ? half.z : -half.z};
    Vector3 s = cam->WorldToScreenPoint(t->TransformPoint(local));
    b.x0 = std::min(b.x0, s.x);
    b.y0 = std::min(b.y0, s.y);
    b.x1 = std::max(b.x1, s.x);
    b.y1 = std::max(b.y1, s.y);
  }
  return b;
}

// For text on a canvas that stands in the 3D world: its corners are world points and must go
// through the camera. ScreenBox is the counterpart for overlay elements, whose corners are already
// screen positions. Both give boxes that can be compared with each other.
Box ScreenBoxOfWorldUi(engine::RectTransform* rt) {
  engine::Camera* cam = engine::Camera::main();
  return BoxOfCorners(rt, [cam](Vector3 w) { return cam->WorldToScreenPoint(w); });
}

// An overlay element's rectangle on the logical screen (origin bottom left).
Box ScreenBox(engine::RectTransform* rt) {
  // Corners 0 and 2 are opposite ones, bottom left and top right, which is enough for an element
  // that is not rotated.
  Vector3 c[4];
  rt->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}
Box ScreenBox(const std::string& path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  // A missing object is reported and an empty box returned. ASSERT_NE cannot be used here, because
  // the function returns a value.
  EXPECT_NE(go, nullptr) << path;
  if (!go) return {};
  return ScreenBox(go->transform()->AsRect());
}

class Look : public TradingDay {
 protected:
  // Adds one failure per faulty label without stopping, so a single run lists them all. The text
  // at the front tells apart the several moments that one test may check.
  void ExpectLabelsClear(const std::string& where) {
    for (const std::string& f : LabelFaults(h.engine().textMeasurer())) ADD_FAILURE() << where << ": " << f;
  }
  // Boots with the given level and cash and goes straight into the day, past the start menu.
  void Play(int32_t level, int64_t cash) {
    Boot(level, cash);
    ui().PlayGame();
  }
};

// ---- labels ----

TEST_F(Look, StartMenuLabelsAreClear) {
  Boot(5, 48000);
  h.Advance(1.0f);
  ExpectLabelsClear("start menu");
}

TEST_F(Look, BidStationLabelsAreClear) {
  Play(4, 1000);
  h.Advance(1.5f);
  ExpectLabelsClear("bid station");
}

TEST_F(Look, TradeStationLabelsAreClear) {
  Play(2, 100);
  h.Advance(4.0f);
  ExpectLabelsClear("trade station");
}

TEST_F(Look, TaxStationLabelsAreClear) {
  Play(3, 1000);
  h.Advance(1.6f);
  ExpectLabelsClear("tax station");
  // Stops the tax station, which leads first to its result and, some seconds later, to the won
  // day; one run thus covers three screens.
  ui().TaxStop();
  h.Advance(1.0f);
  ExpectLabelsClear("tax result");
  h.Advance(5.0f);
  ExpectLabelsClear("won day");
}

TEST_F(Look, ExchangeStationLabelsAreClear) {
  Play(5, 1000);
  h.Advance(1.2f);
  ExpectLabelsClear("exchange card");
  // The card is checked before this press. Holding for 2 s moves the day on to the exchange
  // itself, whose labels are checked next.
  h.Hold({540, 900}, 2.0f);
  h.Advance(0.5f);
  ExpectLabelsClear("exchange");
}

// The key help, alone and with a gamepad's column beside the keys.
TEST_F(Look, KeyHelpLabelsAreClear) {
  Boot(2, 1000);
  h.driver().Key(engine::KeyCode::Question);
  ExpectLabelsClear("key help");
  // The same key closes the help again. The gamepad is added while it is closed, so the next
  // opening is the first with the pad's column.
  h.driver().Key(engine::KeyCode::Question);
  h.engine().input().QueuePadAdded();
  h.driver().Key(engine::KeyCode::Question);
  // Makes sure that the pad's column is really shown; otherwise the second check would only repeat
  // the first.
  ASSERT_TRUE(engine::GameObject::Find(KeyHelpPaths::Cell(0, KeyHelpPaths::kPad))->activeInHierarchy());
  ExpectLabelsClear("key help with a gamepad");
}

// Every popup of the desk, once it has popped in.
struct PopupCase {
  // The name serves as failure text and as part of the test's name. The member pointer lets one
  // test body open any of the popups. PrintTo makes the test framework print the name instead of
  // raw bytes.
  const char* name;
  void (UIManager::*open)();
  friend void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }
};

class LookPopup : public Look, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(LookPopup, LabelsAreClear) {
  // These preferences are set before Boot, so they are in place when the game starts and the
  // popups open.
  h.prefs().SetString("btcAmount", "6");
  h.prefs().SetString("pc", "11111");
  Boot(12, 1234567);
  h.Advance(0.5f);
  (ui().*GetParam().open)();
  h.Advance(0.6f);
  ExpectLabelsClear(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Popups, LookPopup,
                         ::testing::Values(PopupCase{"settings", &UIManager::OpenSettings},
                                           PopupCase{"review", &UIManager::ShowReviewPopup},
                                           PopupCase{"invest", &UIManager::OpenInvestMenu},
                                           PopupCase{"stats", &UIManager::OpenStats},
                                           PopupCase{"gift", &UIManager::ShowGiftWindow},
                                           PopupCase{"rent", &UIManager::ShowRentCollectionWindow},
                                           PopupCase{"upgrade", &UIManager::ShowUpgradePopUp}),
                         [](const auto& info) { return std::string(info.param.name); });

// The exchange button on its ledge leaves the ledge's "兑换" label readable.
TEST_F(Look, ExchangeButtonLeavesItsLabelReadable) {
  Play(5, 1000);
  h.Advance(1.2f);
  h.Hold({540, 900}, 2.0f);
  h.Advance(0.5f);
  engine::GameObject* button = engine::GameObject::Find(DeskPaths::kExchangeButton);
  engine::GameObject* label = engine::GameObject::Find(DeskPaths::kLedgeLabelText);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(button->activeInHierarchy());
  // These are half extents in the button's own space: a box 1 wide, 2 high and 1 deep before the
  // transform scales it. The projected rectangle encloses the whole button, so keeping clear of it
  // is stricter than keeping clear of the round outline.
  const Box disc = ProjectedBox(button->transform(), {0.5f, 1, 0.5f});
  const Box text = ScreenBoxOfWorldUi(label->transform()->AsRect());
  EXPECT_FALSE(text.Overlaps(disc)) << "label " << text.x0 << "," << text.y0 << " - " << text.x1 << "," << text.y1
                                    << " button " << disc.x0 << "," << disc.y0 << " - " << disc.x1 << "," << disc.y1;
}

// The city button has its own picture, not the home button's house.
TEST_F(Look, CityButtonDoesNotWearTheHomeIcon) {
  Boot(5, 48000);
  h.Advance(1.0f);
  ScreenPixels shot(h, "look_start_icons");
  if (!shot.ok()) GTEST_SKIP() << "no offscreen renderer";
  const Vector2 home = ScreenPixels::ScreenPointOf(PersistentUiPaths::IconOf(PersistentUiPaths::kHome));
  const Vector2 city = ScreenPixels::ScreenPointOf(PersistentUiPaths::IconOf(PersistentUiPaths::kCity));
  // Compares 25 points in a 5 by 5 grid, 12 pixels apart, reaching 24 pixels from each icon's
  // centre. Each pair uses the same offset: x = -2, y = 1 samples (-24, 12) in both. Four
  // differing points are enough to call the pictures different.
  int differ = 0;
  for (int y = -2; y <= 2; ++y)
    for (int x = -2; x <= 2; ++x) {
      const Vector2 d{12.0f * static_cast<float>(x), 12.0f * static_cast<float>(y)};
      if (!ScreenPixels::Near(shot.At(home + d), shot.At(city + d), 0.15f)) ++differ;
    }
  EXPECT_GE(differ, 4) << "the two icons draw alike";
}

// ---- the tax hint ----

TEST_F(Look, TaxHintFollowsItsStationThroughTheSwing) {
  Play(3, 1000);
  engine::GameObject* hint = ui().TaxStopText.Get();
  ASSERT_NE(hint, nullptr);
  // The hint appears only at its station, so the test waits for it, up to 20 s, and starts
  // measuring as soon as it shows.
  ASSERT_TRUE(h.RunUntil([&] { return hint->activeInHierarchy(); }, 20)) << "the tax station shows its hint";
  auto* anchor = hint->GetComponent<WorldAnchor>();
  ASSERT_NE(anchor, nullptr);
  // The camera is still on its way: the hint moves with the station's projected point.
  Vector2 first{}, last{};
  for (int frame = 0; frame < 40; ++frame) {
    h.Frames(1);
    Vector3 world;
    // The anchor's point is asked for anew on each frame and may be unavailable, which ends the
    // test here.
    ASSERT_TRUE(anchor->worldPoint(world));
    Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    // The expected place is worked out independently of the hint: the station's point through the
    // current camera, plus the anchor's fixed offset. A hint that lags a frame behind a fast swing
    // would miss the 2 pixel tolerance.
    const Vector2 want = Vector2{s.x, s.y} + anchor->screenOffset;
    const Vector2 got = ScreenPixels::ScreenPointOf(engine::Faults::PathOf(hint));
    EXPECT_NEAR(got.x, want.x, 2) << "frame " << frame;
    EXPECT_NEAR(got.y, want.y, 2) << "frame " << frame;
    if (frame == 0) first = got;
    last = got;
  }
  // Guards the loop above: with a camera at rest, a hint that never moves would pass it too. The
  // distance is the sum of the movements across and up, so 15 and 10 pixels make 25 and pass.
  EXPECT_GT(std::fabs(last.y - first.y) + std::fabs(last.x - first.x), 20)
      << "the camera swung, so the hint travelled with the station";
  // Once there, it sits under the tax screen, inside the screen's frame.
  h.Advance(1.5f);
  const Vector2 p = ScreenPixels::ScreenPointOf(engine::Faults::PathOf(hint));
  EXPECT_GT(p.y, 200);
  EXPECT_LT(p.y, 1700);
}

// ---- the lost day ----

TEST_F(Look, LostDayKeepsTheCharactersHeadInFrame) {
  Play(2, 100);
  // The test makes no trade, and the day is run until its result shows, within 60 s.
  ASSERT_TRUE(RunToResult(60));
  ASSERT_TRUE(MenuIs(UIManager::MenuSelect::endLose));
  h.Advance(3.0f);  // the camera has arrived and the character slumps
  engine::GameObject* head = nullptr;
  // Only the character in play is active, so the search goes through the slots and stops at the
  // first active one whose head is found.
  for (int i = 0; i < 8 && !head; ++i) {
    engine::GameObject* c = engine::GameObject::Find(DeskPaths::Character(i));
    if (c && c->activeInHierarchy())
      head = engine::GameObject::Find(DeskPaths::Under(DeskPaths::Character(i), CharacterChoicePaths::kFigureHead));
  }
  ASSERT_NE(head, nullptr);
  Vector3 s = engine::Camera::main()->WorldToScreenPoint(head->transform()->position());
  // A point behind the camera can still project to coordinates inside the screen, so the depth is
  // checked along with them.
  EXPECT_GT(s.z, 0);
  // The checks are for the head's centre point; the 60 pixel margin leaves room for the rest of
  // the head.
  EXPECT_GT(s.x, 60);
  EXPECT_LT(s.x, 1020);
  EXPECT_GT(s.y, 60);
  EXPECT_LT(s.y, 1860);
  // Not behind the result panel either: the player sees the face of the lost day.
  const Box panel = ScreenBox(PersistentUiPaths::kResultPanel);
  EXPECT_FALSE(s.x > panel.x0 && s.x < panel.x1 && s.y > panel.y0 && s.y < panel.y1)
      << "head at " << s.x << "," << s.y << " behind the panel " << panel.y0 << " - " << panel.y1;
}

// ---- the win's confetti ----

// The win's confetti celebrates around the result window: pieces show beside it, none is drawn
// over the panel with "成功!" and the totals, and the celebration is over within a few seconds.
TEST_F(Look, WinConfettiPassesAroundTheResultWindowAndEndsSoon) {
  Play(3, 1000);
  h.Advance(1.6f);
  ui().TaxStop();
  ASSERT_TRUE(RunToResult(20));
  auto overlays = engine::FindObjectsOfType<ConfettiOverlay>();
  ASSERT_FALSE(overlays.empty());
  ConfettiOverlay& overlay = *overlays.front();
  size_t around = 0;
  bool photographed = false;
  // 360 frames, which is six seconds at 60 frames per second. The checks run on each of them,
  // since a piece may cross the panel for a moment only.
  for (int frame = 0; frame < 60 * 6; ++frame) {
    h.Frames(1);
    engine::GameObject* panelGo = engine::GameObject::Find(PersistentUiPaths::kResultPanel);
    if (!panelGo || !panelGo->activeInHierarchy()) continue;
    const Box panel = ScreenBox(PersistentUiPaths::kResultPanel), title = ScreenBox(PersistentUiPaths::kLevelText);
    // A hidden title still has a rectangle, so its visibility is noted and overlaps count only
    // while it is shown.
    const bool titleShown = engine::GameObject::Find(PersistentUiPaths::kLevelText)->activeInHierarchy();
    for (int i = 0; i < overlay.transform()->childCount(); ++i) {
      engine::GameObject* piece = overlay.transform()->GetChild(i)->gameObject();
      // Pieces that are not in flight stay as inactive children and must not be measured.
      if (!piece->activeSelf()) continue;
      Vector3 c[4];
      piece->transform()->AsRect()->GetWorldCorners(c);
      // A piece may be turned, so corner 0 need not be the lower left one. With corners at (300,
      // 500) and (290, 520), the minimum and maximum give a box from (290, 500) to (300, 520)
      // instead of one with negative width.
      const Box box{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                    std::max(c[0].y, c[2].y)};
      EXPECT_FALSE(box.Overlaps(panel, 0)) << "a piece over the result panel at frame " << frame;
      EXPECT_FALSE(titleShown && box.Overlaps(title, 0)) << "a piece over the day's title at frame " << frame;
      // Counts a piece once per frame in which it shows, so this is not the number of pieces. It
      // only has to be above zero, so that the overlap checks cannot pass for want of confetti.
      ++around;
    }
    // Takes a single picture, at the first frame with more than 20 pieces in the air.
    if (!photographed && overlay.shown() > 20) {
      ScreenPixels shot(h, "look_won_confetti");
      photographed = true;
    }
    // Stops after the first frame with a failure; otherwise one stray piece would be reported
    // again on many frames.
    if (HasFailure()) return;
  }
  EXPECT_GT(around, 0u) << "no confetti shows around the panel";
  EXPECT_EQ(overlay.shown(), 0u) << "the celebration still runs six seconds after the result";
}

// ---- the tutorial's finger ----

TEST_F(Look, TutorialFingerLeavesItsTextReadable) {
  Boot(1, 100);
  // The steps below exist only when the tutorial is on, so this is checked before the day starts.
  ASSERT_TRUE(ui().GetTutorialAB());
  ui().PlayGame();
  TutorialScript& script = *ui().tutorialScript;
  // The steps alternate between the two buttons: 0 and 2 ask for buying, 1 and 3 for selling. The
  // choices by step % 2 below follow from this.
  for (int step = 0; step < 4; ++step) {
    // A step is ready once the graph has stopped flowing and the finger is up. Measuring earlier
    // could catch the finger of the step before or none at all.
    ASSERT_TRUE(
        h.RunUntil([&] { return !gm().window_Graph->IsFlowing() && script.finger->gameObject()->activeSelf(); }, 20))
        << "step " << step;
    h.Advance(1.2f);  // the finger has moved and pulses
    ScreenPixels shot(h, "look_tutorial_" + std::to_string(step));
    engine::GameObject* panel = script.tutorialTexts[static_cast<size_t>(step)].Get();
    ASSERT_TRUE(panel->activeSelf());
    const Box hand = ScreenBox(script.finger.Get());
    const Box text = ScreenBox(panel->transform()->AsRect());
    EXPECT_FALSE(hand.Overlaps(text)) << "step " << step << ": hand " << hand.y0 << " - " << hand.y1 << ", text "
                                      << text.y0 << " - " << text.y1;
    // Nor the button's own label on the console.
    const char* label = step % 2 == 0 ? DeskPaths::kBuyLabel : DeskPaths::kSellLabel;
    engine::GameObject* consoleLabel = engine::GameObject::Find(DeskPaths::Under(DeskPaths::TradeMachine(0), label));
    ASSERT_NE(consoleLabel, nullptr);
    Box labelBox = ScreenBoxOfWorldUi(consoleLabel->transform()->AsRect());
    {
      // Only the letters, which are narrower than the label's rectangle.
      auto* t = consoleLabel->GetComponent<engine::Text>();
      const float inkW = h.engine().textMeasurer().Measure(t->text, t->fontSize, t->bold, 0).x;
      // Screen pixels per unit of the label's own rectangle, used to turn the measured text width
      // into pixels. A label 200 units wide that projects to 400 - 500 has a scale of 0.5; letters
      // 120 wide take 60 pixels, so the box narrows to 420 - 480 around the middle, 450.
      const float scale = (labelBox.x1 - labelBox.x0) / t->rectTransform()->rect().width;
      const float mid = (labelBox.x0 + labelBox.x1) / 2;
      labelBox.x0 = mid - inkW * scale / 2;
      labelBox.x1 = mid + inkW * scale / 2;
    }
    EXPECT_FALSE(hand.Overlaps(labelBox, 0)) << "step " << step << " covers the console's label";
    // The finger still points at its button: its tip is near the button's projected point.
    const char* button = step % 2 == 0 ? DeskPaths::kBuyButton : DeskPaths::kSellButton;
    engine::GameObject* target = engine::GameObject::Find(DeskPaths::Under(DeskPaths::TradeMachine(0), button));
    ASSERT_NE(target, nullptr);
    Vector3 s = engine::Camera::main()->WorldToScreenPoint(target->transform()->position());
    // Measured from the hand's centre, not from its fingertip, which is why the limits are as wide
    // as 200 and 250 pixels.
    EXPECT_LT(std::fabs((hand.x0 + hand.x1) / 2 - s.x), 200) << "step " << step;
    EXPECT_LT(std::fabs((hand.y0 + hand.y1) / 2 - s.y), 250) << "step " << step;
    // Pressing the button the finger points at is what moves the tutorial on to its next step,
    // which the loop then waits for.
    h.Click(DeskPaths::Under(DeskPaths::TradeMachine(0), button));
  }
}

}  // namespace
