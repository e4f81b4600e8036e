// Windows leave as they came: a closed popup is hidden at once (logic, input, lookups), while
// the frames of the next 0.2 s still show it shrinking and fading, and then nothing of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/UIManager.h"
#include "game/services/QuitUI.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/ExitPanelPaths.h"
#include "game/ui/HomePaths.h"
#include "game/ui/MiningPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/ShopPaths.h"
#include "game/ui/SortMoneyPaths.h"
#include "game/ui/UiKit.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Color;
using engine::GameObject;
using Box = ScreenProbe::Box;

constexpr const char* kQuit = ExitPanelPaths::kQuit;
constexpr const char* kPanel = ExitPanelPaths::kPanel;
constexpr const char* kCancel = ExitPanelPaths::kCancel;
constexpr const char* kBackdrop = ExitPanelPaths::kBackdrop;

// Compares the three colour channels and leaves alpha out. The tolerance is inclusive and applies
// to each channel on its own, so with 0.02 a pixel that is off by 0.03 in blue alone already
// counts as different.
bool Same(Color a, Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Share of the box's pixels where the two frames agree.
float SameShare(const ScreenProbe& a, const ScreenProbe& b, const Box& box, float tolerance = 0.02f) {
  // The box is half open: x1 and y1 are not sampled, so adjoining boxes share no pixel. The inner
  // loop's step counts the pixel in the total, while its body counts it only on a match.
  int same = 0, all = 0;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x, ++all) same += Same(a.At(x, y), b.At(x, y), tolerance) ? 1 : 0;
  // An empty box yields 0 instead of dividing by zero, so a check that two frames mostly agree
  // fails on it.
  return all ? static_cast<float>(same) / static_cast<float>(all) : 0;
}

// Scales a box about its own centre. With k = 0.8, a box from (100, 200) to (300, 600) has its
// centre at (200, 400) and half sizes 80 and 160, which gives (120, 240) to (280, 560): a tenth of
// the size is cut from each side. The casts drop fractions.
Box Shrunk(const Box& b, float k) {
  float cx = (b.x0 + b.x1) * 0.5f, cy = (b.y0 + b.y1) * 0.5f;
  float hw = b.width() * 0.5f * k, hh = b.height() * 0.5f * k;
  return {static_cast<int>(cx - hw), static_cast<int>(cy - hh), static_cast<int>(cx + hw), static_cast<int>(cy + hh)};
}

// The leave of the object at `path`, when it is playing.
std::optional<engine::Afterimage> LeaveOf(const std::vector<engine::Afterimage>& leaves, const std::string& path) {
  // The path is resolved to an object first and the leaves are matched by pointer. When nothing is
  // found, the null check in the loop keeps a leave with a null object from counting as a match.
  GameObject* go = GameObject::Find(path);
  for (const engine::Afterimage& a : leaves)
    if (go && a.object == go) return a;
  return std::nullopt;
}

// Every leave still playing on a canvas of the world.
std::vector<engine::Afterimage> Leaves(GameHarness& h) {
  // The result holds copies, so a list taken at one moment can still be read after the canvases
  // have changed theirs.
  std::vector<engine::Afterimage> out;
  // Unscaled time is what the leaves run on. Judged by scaled time, a paused game would make them
  // look as if they never ended. Finished entries may still sit in a canvas's list, so Done(now)
  // filters them out.
  const double now = h.engine().time().unscaledTime;
  for (GameObject* go : h.engine().world().AllObjects())
    if (auto* c = go->GetComponent<engine::Canvas>())
      for (const engine::Afterimage& a : c->afterimages)
        if (a.object && !a.Done(now)) out.push_back(a);
  return out;
}

// Starts each test in a booted game with the start-up motions given time to settle. OpenExitPanel
// is the usual first step, and the tests then close the panel and compare frames or the list from
// Leaves.
class LeaveMotion : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the tests built on this fixture
    // need no renderer check of their own.
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
    // Both preferences are written before Boot, so the game finds them in place when it starts.
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", 4);
    h.Boot();
    h.Advance(0.6f);
  }
  // Returns void because ASSERT_TRUE can only be used in a function without a return value. The
  // wait matters to callers: they measure the panel's rectangle, which is smaller during the
  // pop-in.
  void OpenExitPanel() {
    h.driver().Key(engine::KeyCode::Escape);
    h.Advance(0.5f);  // past its pop-in
    ASSERT_TRUE(GameObject::Find(kQuit)->activeSelf());
  }
  GameHarness h;
};

// The parameter says whether the game is paused during the leave. LeaveMotion is a plain fixture,
// so the parameter comes in through WithParamInterface.
class LeaveMotionTiming : public LeaveMotion, public ::testing::WithParamInterface<bool> {};

// Paused or not: the motion runs on unscaled time, as the pop-in does.
TEST_P(LeaveMotionTiming, TheClosedPanelIsDrawnLeavingForItsMomentThenIsGone) {
  const bool paused = GetParam();
  OpenExitPanel();
  ScreenProbe open = h.Probe(paused ? "leave_paused_open" : "leave_open");
  ASSERT_TRUE(open.ok()) << open.error();
  // Measured while the panel stands open at full size. The later frames, in which the panel is
  // shrinking or gone, are judged over this same rectangle.
  std::optional<Box> box = open.RectOf(kPanel);
  ASSERT_TRUE(box);
  ASSERT_TRUE(open.ShowsPanel(kPanel));

  ASSERT_TRUE(h.Click(kCancel));
  // The pause starts after the click, so opening and closing run alike in both cases and only the
  // leave plays with scaled time stopped.
  if (paused) engine::Time::SetTimeScale(0);
  std::vector<engine::Afterimage> leaves = Leaves(h);
  // The panel and its dimmed backdrop leave together.
  ASSERT_EQ(leaves.size(), 2u);
  ASSERT_TRUE(LeaveOf(leaves, kBackdrop));
  std::optional<engine::Afterimage> panel = LeaveOf(leaves, kPanel);
  ASSERT_TRUE(panel);
  // The leave's own start stamp is the zero point for the progress below, so the test need not
  // assume when within the click the panel closed.
  const double closedAt = panel->start;
  // The backdrop is already hidden here, but its Image still holds the full dim colour that the
  // leave fades from.
  const Color dim = GameObject::Find(kBackdrop)->GetComponent<engine::Image>()->color;

  h.Advance(0.1f);
  // Progress is read from the clock rather than assumed, since advancing need not land on exactly
  // 0.1 s. At exactly 0.1 s, t is 0.5 and alpha is 1 - 0.25 = 0.75. The two bounds below keep the
  // sample well inside the motion, where the panel is neither nearly solid nor nearly invisible.
  float t = static_cast<float>((h.engine().time().unscaledTime - closedAt) / 0.2);
  ASSERT_GT(t, 0.3f);
  ASSERT_LT(t, 0.7f);
  const float alpha = 1 - t * t;  // InQuad
  ScreenProbe mid = h.Probe(paused ? "leave_paused_0_10" : "leave_0_10");
  // Brings the total to about 0.25 s, just past the 0.2 s motion.
  h.Advance(0.15f);
  ScreenProbe gone = h.Probe(paused ? "leave_paused_0_25" : "leave_0_25");
  // This last frame, long after the motion, is the reference for what lies behind the panel.
  h.Advance(0.4f);
  ScreenProbe after = h.Probe(paused ? "leave_paused_0_65" : "leave_0_65");

  // Midway the panel's face is there, faded: its colour at the motion's alpha over the fading
  // backdrop, across the middle of its rectangle (it has shrunk only a little).
  Box inner = Shrunk(*box, 0.8f);
  int face = 0, all = 0;
  for (int y = inner.y0; y < inner.y1; ++y) {
    for (int x = inner.x0; x < inner.x1; ++x, ++all) {
      // Rebuilds the expected pixel in drawing order: first the scene under the backdrop, then the
      // panel's colour on top. The backdrop's own alpha goes into the blend weight, so its colour
      // is used opaque. With alpha 0.75, the dim colour weighs dim.a * 0.75 and the panel's face
      // 0.75.
      Color behind = Color::Lerp(after.At(x, y), dim.WithAlpha(1), dim.a * alpha);
      Color want = Color::Lerp(behind, UiKit::kPanel, alpha);
      // The second condition leaves out pixels where the panel's colour could not be told from
      // what is behind it. Without it, a frame that shows no panel could still score.
      if (Same(mid.At(x, y), want, 0.03f) && !Same(behind, want, 0.03f)) ++face;
    }
  }
  // Only the bare face matches the expected colour, so pixels showing anything else on the panel
  // do not count; a fifth of the area is enough.
  EXPECT_GT(face, all / 5) << "the faded panel face covers " << face << " of " << all << " pixels";
  // A second, independent sign that something is drawn: the midway frame must differ clearly from
  // the final one, whatever the colours are.
  EXPECT_LT(SameShare(mid, after, inner), 0.6f);
  // After its 0.2 s nothing of it is left.
  EXPECT_GT(SameShare(gone, after, *box), 0.95f);
  EXPECT_TRUE(Leaves(h).empty());
}

INSTANTIATE_TEST_SUITE_P(ExitPanel, LeaveMotionTiming, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Paused") : std::string("Running"); });

TEST_F(LeaveMotion, HidingIsImmediateAndNothingLeavingAnswers) {
  OpenExitPanel();
  // The pointer and the object count are taken before closing, so that the checks after it can
  // tell the same object hidden from one that was replaced or copied.
  GameObject* cancel = GameObject::Find(kCancel);
  const size_t objects = h.engine().world().AllObjects().size();
  engine::Vector2 affirm;
  // The button's screen point is taken while the panel is open; the tap below aims there after the
  // panel has been hidden.
  ASSERT_TRUE(engine::HeadlessDriver::ScreenPointOf(ExitPanelPaths::kAffirm, affirm));

  ASSERT_TRUE(h.Click(kCancel));
  // Hidden the moment it closed, and nothing was made to draw it leaving.
  EXPECT_FALSE(GameObject::Find(kQuit)->activeSelf());
  EXPECT_FALSE(cancel->activeInHierarchy());
  EXPECT_FALSE(QuitUI::Instance->IsQuit);
  EXPECT_EQ(GameObject::Find(kCancel), cancel);
  EXPECT_EQ(h.engine().world().AllObjects().size(), objects);
  int named = 0;
  // Counts by name over all objects, hidden ones included. A copy made for drawing would raise
  // this to 2 even if some other object had vanished and kept the total equal.
  for (GameObject* go : h.engine().world().AllObjects()) named += go->name == ObjectPath::Leaf(kCancel) ? 1 : 0;
  EXPECT_EQ(named, 1);

  // While it is still drawn leaving, a press where its quit button was reaches nothing of it.
  h.Frames(2);
  // Without a leave still playing, the tap below would prove nothing about leaving windows.
  ASSERT_FALSE(Leaves(h).empty());
  h.driver().Tap(affirm);
  EXPECT_FALSE(h.engine().quitRequested);
  EXPECT_FALSE(GameObject::Find(kQuit)->activeSelf());
  EXPECT_FALSE(QuitUI::Instance->IsQuit);
}

TEST_F(LeaveMotion, ReopenedWhileLeavingItPopsAloneWithNoSecondPicture) {
  OpenExitPanel();
  ASSERT_TRUE(h.Click(kCancel));
  // A quarter of the 0.2 s motion, so the panel is surely still leaving when Escape opens it
  // again.
  h.Advance(0.05f);
  ASSERT_TRUE(LeaveOf(Leaves(h), kPanel));
  h.driver().Key(engine::KeyCode::Escape);
  ASSERT_TRUE(GameObject::Find(kQuit)->activeSelf());
  // Checked with no time advanced after the key: reopening must end the running leaves at once,
  // the backdrop's included, not let them run out under the new pop-in.
  EXPECT_TRUE(Leaves(h).empty());
  // Both openings are photographed exactly one frame after the key, so the pop-in stands at the
  // same point in each and the pixels can be compared.
  h.Frames(1);
  ScreenProbe reopened = h.Probe("leave_reopened");
  ASSERT_TRUE(reopened.ok()) << reopened.error();

  // The same opening again with nothing leaving before it: the frames must agree.
  ASSERT_TRUE(h.Click(kCancel));
  // Longer than the 0.2 s leave, so the second opening starts with nothing left from the first;
  // the assertion below confirms it.
  h.Advance(0.5f);
  ASSERT_TRUE(Leaves(h).empty());
  h.driver().Key(engine::KeyCode::Escape);
  h.Frames(1);
  ScreenProbe fresh = h.Probe("leave_fresh_open");
  std::optional<Box> box = fresh.RectOf(kPanel);
  ASSERT_TRUE(box);
  EXPECT_GT(SameShare(reopened, fresh, *box), 0.99f);
}

class MineLeaveMotion : public LeaveMotion {
 protected:
  // The mine, its tutorial closed with its last page: the tutorial panel is leaving.
  void CloseMineTutorial() {
    ASSERT_TRUE(h.Click(PersistentUiPaths::kMining));
    // The scene does not change within the click, so the harness runs on until the mine is up, for
    // 3 s at most.
    ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::BitcoinMining); }, 3));
    h.Advance(0.6f);
    ASSERT_TRUE(h.Click(MiningPaths::kTutorialNext));
    ASSERT_TRUE(h.Click(MiningPaths::kTutorialNext));
    ASSERT_FALSE(GameObject::Find(MiningPaths::kTutorial)->activeSelf());
    ASSERT_TRUE(LeaveOf(Leaves(h), MiningPaths::kTutorialPanel));
  }
};

TEST_F(MineLeaveMotion, ASceneChangeWhileLeavingLeavesNothingBehind) {
  CloseMineTutorial();
  // The first probe in the loop is taken before any further frame runs, so the sequence covers the
  // moment of the request as well as the frames in which the old scene goes.
  engine::SceneManager::LoadScene(static_cast<int>(UIManager::Scenes::Gameplay));
  // Every frame of the change is drawn: nothing may reach for the mine's objects once gone.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(h.Probe("leave_scene_change").ok());
    h.Frames(1);
  }
  ASSERT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  EXPECT_EQ(GameObject::Find(MiningPaths::kCanvas), nullptr);
  EXPECT_TRUE(Leaves(h).empty());
}

TEST_F(MineLeaveMotion, AWindowDestroyedWhileLeavingIsNoLongerDrawn) {
  CloseMineTutorial();
  h.Advance(0.05f);
  ScreenProbe leaving = h.Probe("leave_mine_tutorial");
  std::optional<Box> box = leaving.RectOf(MiningPaths::kTutorialPanel);
  ASSERT_TRUE(box);
  // Only about 0.05 s of the 0.2 s leave has passed. When the list is empty one frame later, that
  // is due to the destruction and not to the motion running out.
  engine::Destroy(GameObject::Find(MiningPaths::kTutorial));
  h.Frames(1);
  ScreenProbe destroyed = h.Probe("leave_mine_tutorial_destroyed");
  ASSERT_TRUE(destroyed.ok());
  EXPECT_TRUE(Leaves(h).empty());
  h.Advance(0.4f);
  ScreenProbe later = h.Probe("leave_mine_tutorial_later");
  EXPECT_LT(SameShare(leaving, later, *box), 0.6f);  // it was drawn leaving
  EXPECT_GT(SameShare(destroyed, later, *box), 0.99f);
}

// What comes up during play pops in when shown and leaves when hidden, in each scene.
struct Shown {
  UIManager::Scenes scene;
  std::string path;
};

// Checks only scales and the list of leaves, never pixels, so it boots its own harness instead of
// using LeaveMotion, whose SetUp skips without a renderer.
class ComesAndGoesWithMotion : public ::testing::TestWithParam<Shown> {};

TEST_P(ComesAndGoesWithMotion, PopsInWhenShownAndLeavesWhenHidden) {
  const Shown& c = GetParam();
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 4);
  h.Boot();
  h.Advance(0.6f);
  if (c.scene != UIManager::Scenes::Gameplay) {
    h.ui().SelectScene(c.scene);
    ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(c.scene); }, 5));
    h.Advance(0.6f);
  }
  GameObject* go = GameObject::Find(c.path);
  ASSERT_NE(go, nullptr) << c.path;
  // Its parents shown, as the game shows them when it brings the object up.
  for (engine::Transform* t = go->transform()->parent(); t; t = t->parent()) t->gameObject()->SetActive(true);
  // Hiding first forces a real change from hidden to shown, whatever state the scene started the
  // object in. The frame between the two calls keeps them from falling together.
  go->SetActive(false);
  h.Frames(1);
  go->SetActive(true);
  h.Frames(1);
  // One frame into the pop-in the scale must still be visibly below 1; an object that simply
  // appears would already be at full size.
  EXPECT_LT(go->transform()->localScale().x, 0.95f) << c.path << " appeared without motion";
  h.Advance(0.4f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f) << c.path;
  go->SetActive(false);
  // Read directly after hiding, with no frame in between: the leave must be recorded by the hiding
  // itself.
  std::vector<engine::Afterimage> leaves = Leaves(h);
  EXPECT_TRUE(std::any_of(leaves.begin(), leaves.end(), [go](const engine::Afterimage& a) { return a.object == go; }))
      << c.path << " vanished without motion";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ComesAndGoesWithMotion,
                         ::testing::Values(Shown{UIManager::Scenes::Gameplay, PersistentUiPaths::kPlay},
                                           Shown{UIManager::Scenes::Gameplay, PersistentUiPaths::kHome},
                                           Shown{UIManager::Scenes::Gameplay,
                                                 PersistentUiPaths::MarkOf(PersistentUiPaths::kHome)},
                                           Shown{UIManager::Scenes::Gameplay, PersistentUiPaths::kTargetBar},
                                           Shown{UIManager::Scenes::Gameplay, PersistentUiPaths::kBidBar},
                                           Shown{UIManager::Scenes::Gameplay, PersistentUiPaths::kFillBar},
                                           Shown{UIManager::Scenes::Gameplay, PersistentUiPaths::kResultPanel},
                                           Shown{UIManager::Scenes::Gameplay, PersistentUiPaths::kStatsPanel},
                                           Shown{UIManager::Scenes::BitcoinMining, MiningPaths::kTutorialPanel},
                                           Shown{UIManager::Scenes::SortMoney, BonusUiPaths::kStartMenu},
                                           Shown{UIManager::Scenes::SortMoney, BonusUiPaths::kStartButton},
                                           Shown{UIManager::Scenes::SortMoney, BonusUiPaths::kTutorial},
                                           Shown{UIManager::Scenes::SortMoney, SortMoneyPaths::kSkip},
                                           Shown{UIManager::Scenes::SortMoney, BonusUiPaths::kEndPanel},
                                           Shown{UIManager::Scenes::CharShop, ShopPaths::kAvatarNote},
                                           Shown{UIManager::Scenes::Home, HomePaths::kCarShopMark}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so a path
                           // such as "A/B c" becomes "A_B_c". Names must also be unique, so two
                           // paths listed here may not differ in punctuation alone.
                           std::string name = info.param.path;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                           return name;
                         });

}  // namespace
