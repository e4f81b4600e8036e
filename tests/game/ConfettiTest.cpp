// Confetti celebrates around what the player reads: after a purchase it passes behind the
// shop's card and title, after a bonus win behind the end menu and the banner (and the safe's
// open door), and each celebration ends within a few seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/BonusMenu.h"
#include "game/core/UIManager.h"
#include "game/possessions/ShopScript.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/ConfettiOverlay.h"
#include "game/ui/HomePaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/SafeCrackPaths.h"
#include "game/ui/ShopPaths.h"
#include "tests/support/GameHarness.h"

namespace {

using Scenes = UIManager::Scenes;
using engine::GameObject;
using engine::Vector3;

// Bounding box in screen coordinates. It starts inverted (lows at 1e9, highs at -1e9) so the first
// Add sets both bounds; a box that got no point keeps x1 below x0, which AreaOf uses to recognise
// it.
struct Area {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  void Add(Vector3 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Strict comparisons, so boxes that merely share an edge do not overlap: x from 0 to 10 against
  // 10 to 20 fails on 10 < 10.
  bool Overlaps(const Area& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// An overlay text's rectangle, or a world object's renderers through the camera.
std::optional<Area> AreaOf(GameObject* go) {
  // Callers pass the result of GameObject::Find unchecked, so null is accepted here and gives no
  // area, like an object that is switched off.
  if (!go || !go->activeInHierarchy()) return std::nullopt;
  Area a;
  // Corners of a RectTransform are taken as screen coordinates without a camera, which holds for
  // an overlay canvas. Anything else goes through the main camera below, so both kinds can be
  // compared.
  if (engine::RectTransform* rt = go->transform()->AsRect()) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    for (Vector3 p : c) a.Add(p);
    return a;
  }
  engine::Camera* cam = engine::Camera::main();
  for (engine::MeshRenderer* mr : go->GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!mr->isActiveAndEnabled()) continue;
    const engine::Matrix4x4 m = mr->transform()->localToWorldMatrix();
    // The bits of k pick the corner of a unit cube centred on the origin: k = 5 is x +0.5, y -0.5,
    // z +0.5. Projecting the eight corners covers a turned object too, with a box that may be
    // wider than its outline.
    for (int k = 0; k < 8; ++k)
      a.Add(cam->WorldToScreenPoint(
          m.MultiplyPoint3x4({k & 1 ? 0.5f : -0.5f, k & 2 ? 0.5f : -0.5f, k & 4 ? 0.5f : -0.5f})));
  }
  // Still inverted when no enabled renderer was found; such an object hides nothing that could be
  // read.
  if (a.x1 <= a.x0) return std::nullopt;
  return a;
}

struct CelebrationCase {
  const char* name;
  int level;
  std::function<void(GameHarness&)> celebrate;  // from the booted start menu to the celebration
  std::vector<const char*> readable;            // what no piece may cover; texts of a panel count
  // GoogleTest finds this by argument lookup and prints the case's name in its reports instead of
  // the raw bytes of the struct.
  friend void PrintTo(const CelebrationCase& c, std::ostream* os) { *os << c.name; }
};

class Celebration : public ::testing::TestWithParam<CelebrationCase> {
 protected:
  GameHarness h;
};

// Boots from a prepared save, starts the celebration, then compares the active pieces with the
// readable areas frame by frame for 300 frames. At the end some piece must have been seen and no
// overlay may still show one.
TEST_P(Celebration, PassesAroundWhatIsReadAndEndsSoon) {
  const CelebrationCase& c = GetParam();
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", c.level);
  h.prefs().SetInt("weekday", 3);
  // Money enough for the purchase case; the save is filled in before Boot so the game starts from
  // it.
  h.prefs().SetString("longmoney", "100000000");
  h.Boot();
  h.Advance(1.0f);
  c.celebrate(h);
  // A failed ASSERT inside celebrate leaves only that function, so the test has to stop itself
  // here.
  if (HasFatalFailure()) return;
  // Counts pieces summed over the frames. Without it a celebration that never started would pass
  // the overlap checks.
  size_t drawn = 0;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    h.Frames(1);
    // Every text under the readable objects, and the objects themselves.
    std::vector<Area> keep;
    // Looked up again in each frame because panels appear and move while the confetti falls. A
    // path that finds nothing adds no area.
    for (const char* path : c.readable) {
      GameObject* go = GameObject::Find(path);
      if (auto a = AreaOf(go)) keep.push_back(*a);
      if (go)
        for (engine::Text* t : go->GetComponentsInChildren<engine::Text>())
          if (auto a = AreaOf(t->gameObject())) keep.push_back(*a);
    }
    for (ConfettiOverlay* overlay : engine::FindObjectsOfType<ConfettiOverlay>())
      for (int i = 0; i < overlay->transform()->childCount(); ++i) {
        GameObject* piece = overlay->transform()->GetChild(i)->gameObject();
        // Children that are switched off are not on screen and must count neither as drawn nor as
        // covering something.
        if (!piece->activeSelf()) continue;
        ++drawn;
        const Area p = *AreaOf(piece);
        for (const Area& k : keep)
          EXPECT_FALSE(p.Overlaps(k)) << c.name << ": a piece covers what is read at frame " << frame;
      }
    if (frame == 40) h.Screenshot(std::string("celebration_") + c.name);
    // Stops at the first bad frame rather than repeating the failure for the rest; it stands after
    // the screenshot so that frame 40 is still saved when it fails.
    if (HasFailure()) return;
  }
  EXPECT_GT(drawn, 0u) << "no celebration shows";
  for (ConfettiOverlay* overlay : engine::FindObjectsOfType<ConfettiOverlay>())
    EXPECT_EQ(overlay->shown(), 0u) << "the celebration still runs five seconds on";
}

// Shared by the bonus cases: the level in the save decides which bonus Play opens. The level is
// ended as won directly, without playing it, so the cases depend on the end sequence alone.
void Win(GameHarness& h) {
  ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
  h.Advance(3.0f);
  BonusMenu* menu = engine::FindObjectOfType<BonusMenu>();
  ASSERT_NE(menu, nullptr);
  menu->EndLevel(true);
}

INSTANTIATE_TEST_SUITE_P(
    Wins, Celebration,
    ::testing::Values(
        CelebrationCase{"CarPurchase",
                        3,
                        [](GameHarness& h) {
                          ASSERT_TRUE(h.Click(PersistentUiPaths::kHome));
                          ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Home); }, 4));
                          h.Advance(1.0f);
                          ASSERT_TRUE(h.Click(HomePaths::kStore));
                          h.Advance(1.0f);
                          ASSERT_TRUE(h.Click(HomePaths::kCarShop));
                          ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::CarShop); }, 4));
                          h.Advance(3.0f);
                          ASSERT_TRUE(h.Click(ShopPaths::kBuy));
                        },
                        {ShopPaths::kCard, ShopPaths::kTitle, ShopPaths::kMoney}},
        CelebrationCase{
            "SafeCrack", 30, Win, {BonusUiPaths::kEndPanel, BonusUiPaths::kBanner, SafeCrackPaths::kDoorHinge}},
        CelebrationCase{"GraphRace", 20, Win, {BonusUiPaths::kEndPanel, BonusUiPaths::kBanner}},
        CelebrationCase{"SortMoney", 15, Win, {BonusUiPaths::kEndPanel, BonusUiPaths::kBanner}},
        CelebrationCase{"UploadVirus", 40, Win, {BonusUiPaths::kEndPanel, BonusUiPaths::kBanner}}),
    [](const auto& info) { return std::string(info.param.name); });

// A run whose frames nobody sees (the headless bot) places no piece, and the same celebration
// shows as soon as its frames are seen again.
TEST(CelebrationUnseen, PlacesNoPieceUntilItsFramesAreSeen) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 30);
  h.prefs().SetInt("weekday", 3);
  h.prefs().SetString("longmoney", "100000000");
  h.Boot();
  h.Advance(1.0f);
  // Switched off before the win, so the celebration starts while its frames are unseen.
  h.engine().framesSeen = false;
  Win(h);
  if (HasFatalFailure()) return;
  // Checks the overlay's own count and also counts active children, so a piece left on behind a
  // zero count is noticed. EXPECT is used because ASSERT cannot stand in a lambda that returns a
  // value.
  auto piecesOn = [] {
    size_t on = 0;
    for (ConfettiOverlay* overlay : engine::FindObjectsOfType<ConfettiOverlay>()) {
      EXPECT_EQ(overlay->shown(), 0u) << "a piece placed while nobody sees the frames";
      for (int i = 0; i < overlay->transform()->childCount(); ++i)
        on += overlay->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    }
    return on;
  };
  for (int frame = 0; frame < 45; ++frame) {
    h.Frames(1);
    ASSERT_EQ(piecesOn(), 0u) << "frame " << frame;
  }
  // With no overlay at all the 45 zero counts above would prove nothing.
  ASSERT_FALSE(engine::FindObjectsOfType<ConfettiOverlay>().empty()) << "the celebration's overlay is kept";
  h.engine().framesSeen = true;
  // A single frame has to be enough for pieces to appear.
  h.Frames(1);
  size_t shown = 0;
  for (ConfettiOverlay* overlay : engine::FindObjectsOfType<ConfettiOverlay>()) shown += overlay->shown();
  EXPECT_GT(shown, 0u) << "the celebration shows once its frames are seen";
}

}  // namespace
