// The safe-crack level through the whole game: turning the dial by holding and moving the
// pointer, the three numbers with their lamps, and the safe opening to the end menu.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/bonus/SafeCrack.h"
#include "game/bonus/UISafeOpen.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/UIManager.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/SafeCrackPaths.h"
#include "game/ui/UiKit.h"
#include "tests/game/bonus/ShotProbe.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenProbe.h"

using namespace engine;

namespace {

constexpr int kSafeDay = 30;  // day 30 opens the safe in the bonus rotation
constexpr Vector2 kPress{540, 900};
constexpr float kAngleTolerance = 0.05f;

bool SameRotation(Quaternion a, Quaternion b) { return std::abs(Quaternion::Dot(a, b)) > 0.9999f; }

// ---- closeness: a pure rule, with the wrap at 360 degrees ----

struct ClosenessCase {
  float angle, target, closeness;
};
std::ostream& operator<<(std::ostream& os, const ClosenessCase& c) {
  return os << "angle " << c.angle << " target " << c.target;
}

class SafeCloseness : public ::testing::TestWithParam<ClosenessCase> {};

TEST_P(SafeCloseness, FollowsTheShortestWayRound) {
  const ClosenessCase c = GetParam();
  EXPECT_NEAR(SafeCrack::Closeness(c.angle, c.target), c.closeness, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SafeCloseness,
    ::testing::Values(ClosenessCase{30, 30, 1}, ClosenessCase{30, -150, 0}, ClosenessCase{0, 90, 0.5f},
                      // Across the ±180 seam: 20 degrees apart, not 340.
                      ClosenessCase{170, -170, 1 - 20.0f / 180}, ClosenessCase{-100, 100, 1 - 160.0f / 180},
                      // Whole turns of the dial do not count.
                      ClosenessCase{-350, 10, 1}, ClosenessCase{725, 5, 1}, ClosenessCase{-540, 0, 0}));

TEST(SafeDialColour, RedOppositeGreenOnTheNumber) {
  EXPECT_EQ(SafeCrack::DialColor(0), Color::red());
  EXPECT_EQ(SafeCrack::DialColor(1), Color::green());
  const Color mid = SafeCrack::DialColor(0.25f);
  EXPECT_NEAR(mid.r, 0.75f, 1e-5f);
  EXPECT_NEAR(mid.g, 0.25f, 1e-5f);
  EXPECT_EQ(mid.b, 0);
}

// ---- the level in the game ----

class SafeCrackLevel : public ::testing::Test {
 protected:
  // Boots on the safe's day, presses play and waits for the scene; `combination` is the first
  // secret number the level draws.
  void Enter(int combination, int64_t cash = 1000000) {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", kSafeDay);
    h.prefs().SetString("longmoney", std::to_string(cash));
    h.Boot();
    h.Advance(1.0f);
    ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
    ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::SafeCrack); }, 3));
    h.random().ClearScript();
    h.random().Script({combination});
    h.Frames(1);
    ASSERT_NE(safe(), nullptr);
    ASSERT_EQ(safe()->combination, combination);
  }
  // Waits for the camera to reach the safe and the turning to open.
  void Approach() {
    ASSERT_TRUE(h.RunUntil([&] { return !safe()->gameOver; }, 3));
  }
  SafeCrack* safe() { return FindObjectOfType<SafeCrack>(); }
  UISafeOpen* menu() { return FindObjectOfType<UISafeOpen>(); }
  void Press() {
    h.driver().PointerDown(kPress);
    h.Frames(1);
  }
  void MoveTo(float dx) { h.driver().PointerMove({kPress.x + dx, kPress.y}); }
  void Release() {
    h.driver().PointerUp(kPress);
    h.Frames(1);
  }
  // Presses, moves by dx and keeps the pointer there for `seconds`, then releases.
  void Turn(float dx, float seconds) {
    Press();
    MoveTo(dx);
    h.Advance(seconds);
    Release();
  }
  // Presses and turns by dx until the level has found `step` numbers, then releases.
  bool TurnUntilStep(float dx, int step, float maxSeconds = 8) {
    Press();
    MoveTo(dx);
    const bool found = h.RunUntil([&] { return safe()->step == step; }, maxSeconds);
    Release();
    return found;
  }
  bool LampLit(int i) { return safe()->lights[static_cast<size_t>(i)]->sharedMaterial == safe()->lightMaterials[1]; }
  bool Active(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  Color DialColour() { return safe()->dialRenderer->sharedMaterial->color; }
  GameHarness h;
};

TEST_F(SafeCrackLevel, InputWaitsForTheCameraThenTheHintShows) {
  Enter(120);
  // The start menu shows during the approach; the hint and the finger do not.
  EXPECT_TRUE(Active(BonusUiPaths::kStartMenu));
  EXPECT_FALSE(Active(BonusUiPaths::kTutorial));
  EXPECT_FALSE(Active(BonusUiPaths::kFinger));
  Press();
  MoveTo(300);
  h.Advance(1.0f);
  EXPECT_TRUE(safe()->gameOver);
  EXPECT_FLOAT_EQ(safe()->angle, 0);
  Release();

  Approach();
  const Vector3 at = safe()->cam->position();
  EXPECT_NEAR((at - SafeCrack::kCloseCameraPosition).Magnitude(), 0, 1e-3f);
  EXPECT_FALSE(Active(BonusUiPaths::kStartMenu));
  EXPECT_TRUE(Active(BonusUiPaths::kTutorial));
  EXPECT_TRUE(Active(BonusUiPaths::kFinger));
  EXPECT_EQ(GameObject::Find(BonusUiPaths::kTutorialText)->GetComponent<Text>()->text, "左右滑动转动轮盘");
}

TEST_F(SafeCrackLevel, HoldingStillTicksButDoesNotTurn) {
  Enter(120);
  Approach();
  const Quaternion rest = safe()->dial->rotation();
  const int ticksBefore = h.haptics().Count(HapticPattern::LightImpact);
  Press();
  h.Advance(1.0f);
  EXPECT_FLOAT_EQ(safe()->angle, 0);
  EXPECT_TRUE(SameRotation(safe()->dial->rotation(), rest));
  // The first held frame counts as the first turn: the hint goes.
  EXPECT_FALSE(Active(BonusUiPaths::kTutorial));
  EXPECT_FALSE(Active(BonusUiPaths::kFinger));
  // A light tick every 0.2 s held: four in a second.
  EXPECT_EQ(h.haptics().Count(HapticPattern::LightImpact) - ticksBefore, 4);
  Release();
  h.Advance(1.0f);
  EXPECT_EQ(h.haptics().Count(HapticPattern::LightImpact) - ticksBefore, 4);
}

struct RateCase {
  float dx, seconds, angle;
};
std::ostream& operator<<(std::ostream& os, const RateCase& c) { return os << "dx " << c.dx << " for " << c.seconds; }

class SafeTurnRate : public SafeCrackLevel, public ::testing::WithParamInterface<RateCase> {};

TEST_P(SafeTurnRate, FollowsTheDistanceFromThePressPoint) {
  const RateCase c = GetParam();
  Enter(179);
  Approach();
  const Quaternion rest = safe()->dial->rotation();
  Turn(c.dx, c.seconds);
  EXPECT_NEAR(safe()->angle, c.angle, kAngleTolerance);
  // The dial stands at its start rotation turned by the angle about its own axis.
  EXPECT_TRUE(SameRotation(safe()->dial->rotation(), rest * Quaternion::AngleAxis(safe()->angle, {0, 1, 0})));
  EXPECT_EQ(safe()->step, 0);
}

// 0.1 degree per second per pixel: 100 pixels right turn 10 degrees a second, left the other way.
INSTANTIATE_TEST_SUITE_P(Table, SafeTurnRate,
                         ::testing::Values(RateCase{100, 1, 10}, RateCase{-100, 1, -10}, RateCase{300, 1, 30},
                                           RateCase{-250, 2, -50}, RateCase{40, 0.5f, 2}));

TEST_F(SafeCrackLevel, ANumberFoundLightsALampAndStopsTheDial) {
  Enter(20);
  Approach();
  h.random().Script({100, -2.0f});
  Press();
  MoveTo(300);
  ASSERT_TRUE(h.RunUntil([&] { return safe()->step == 1; }, 2));
  EXPECT_TRUE(h.log().Contains("pass"));
  EXPECT_EQ(h.haptics().Count(HapticPattern::HeavyImpact), 1);
  EXPECT_TRUE(LampLit(0));
  EXPECT_FALSE(LampLit(1));
  EXPECT_FALSE(LampLit(2));
  EXPECT_GT(SafeCrack::Closeness(safe()->angle, 20), SafeCrack::kPassCloseness);
  // The next number: (20 + 100) remainder 180, on the side of the drawn sign.
  EXPECT_EQ(safe()->combination, -120);

  // The finger stays down and away from the press point, yet the dial has stopped.
  const float stopped = safe()->angle;
  h.Advance(1.0f);
  EXPECT_FLOAT_EQ(safe()->angle, stopped);
  Release();
  // A new press turns it again.
  Turn(-200, 0.5f);
  EXPECT_NEAR(safe()->angle, stopped - 10, kAngleTolerance);
  EXPECT_EQ(safe()->step, 1);
}

struct NextCase {
  int first, added;
  float side;
  int next;
};
std::ostream& operator<<(std::ostream& os, const NextCase& c) {
  return os << c.first << " + " << c.added << " side " << c.side;
}

class SafeNextNumber : public SafeCrackLevel, public ::testing::WithParamInterface<NextCase> {};

TEST_P(SafeNextNumber, TurnsOnFromTheLastOne) {
  const NextCase c = GetParam();
  Enter(c.first);
  Approach();
  // The dial already stands on the number: the first held frame finds it.
  safe()->angle = static_cast<float>(c.first);
  h.random().Script({c.added, c.side});
  Press();
  h.Frames(1);
  ASSERT_EQ(safe()->step, 1);
  EXPECT_EQ(safe()->combination, c.next);
  EXPECT_EQ(DialColour(), Color::green());
  Release();
}

INSTANTIATE_TEST_SUITE_P(Table, SafeNextNumber,
                         ::testing::Values(NextCase{20, 100, -2.0f, -120}, NextCase{100, 100, 3.0f, 20},
                                           // The remainder keeps the sign of a negative sum.
                                           NextCase{-150, 100, 2.0f, -50}, NextCase{-60, 90, -1.0f, -30},
                                           // A sign of zero counts as plus.
                                           NextCase{-170, 90, 0.0f, -80}, NextCase{179, 119, -5.0f, -118},
                                           NextCase{-179, 119, 5.0f, -60}));

struct WrapCase {
  float dx;
  bool pastSeam;  // the angle ends beyond -180 (turning left) rather than below +180
};

std::ostream& operator<<(std::ostream& os, const WrapCase& c) { return os << "dx " << c.dx; }

class SafeWrap : public SafeCrackLevel, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(SafeWrap, TheNumberIsReachedTurningEitherWay) {
  Enter(170);
  Approach();
  ASSERT_TRUE(TurnUntilStep(GetParam().dx, 1));
  if (GetParam().pastSeam) {
    // Left from 0 the dial meets 170 at -190, across the seam.
    EXPECT_LT(safe()->angle, -186);
    EXPECT_GT(safe()->angle, -190);
  } else {
    EXPECT_GT(safe()->angle, 166);
    EXPECT_LT(safe()->angle, 170);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SafeWrap, ::testing::Values(WrapCase{-600, true}, WrapCase{600, false}));

TEST_F(SafeCrackLevel, DialColourShowsCloseness) {
  Enter(90);
  Approach();
  safe()->angle = -90;  // opposite the number
  Press();
  h.Frames(1);
  EXPECT_EQ(DialColour(), Color::red());
  Release();
  safe()->angle = 0;
  Press();
  h.Frames(1);
  const Color half = DialColour();
  EXPECT_NEAR(half.r, 0.5f, 1e-4f);
  EXPECT_NEAR(half.g, 0.5f, 1e-4f);
  Release();
}

// Plays the three numbers as a player would: 20, then 120 and 40 by the scripted draws.
class SafeOpened : public SafeCrackLevel {
 protected:
  void PlayToTheEnd() {
    Enter(20);
    Approach();
    h.random().Script({100, 1.0f, 100, 1.0f});
    ASSERT_TRUE(TurnUntilStep(600, 1));
    EXPECT_TRUE(LampLit(0));
    EXPECT_FALSE(LampLit(1));
    ASSERT_EQ(safe()->combination, 120);
    ASSERT_TRUE(TurnUntilStep(600, 2));
    EXPECT_TRUE(LampLit(1));
    EXPECT_FALSE(LampLit(2));
    ASSERT_EQ(safe()->combination, 40);
    ASSERT_TRUE(TurnUntilStep(-600, 3));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(LampLit(i)) << i;
  }
};

TEST_F(SafeOpened, TheThirdNumberOpensTheSafeAndWins) {
  PlayToTheEnd();
  EXPECT_TRUE(safe()->gameOver);
  // Input is ignored from now on.
  const float stopped = safe()->angle;
  Turn(500, 0.5f);
  EXPECT_FLOAT_EQ(safe()->angle, stopped);

  // The handle turns for 1 s while the camera backs off; then the door swings for 2 s, and 1 s
  // into the swing the level ends as won.
  h.Advance(1.0f);
  EXPECT_TRUE(SameRotation(safe()->knob->localRotation(), Quaternion::Euler(SafeCrack::kOpenKnobEuler)));
  EXPECT_NEAR((safe()->cam->position() - SafeCrack::kOpenCameraPosition).Magnitude(), 0, 1e-3f);
  EXPECT_FALSE(menu()->ended());
  h.Advance(1.05f);
  EXPECT_TRUE(menu()->ended());
  EXPECT_TRUE(menu()->ended_success());
  EXPECT_FALSE(SameRotation(safe()->door->rotation(), Quaternion::Euler(SafeCrack::kOpenDoorEuler)));
  h.Advance(1.0f);
  EXPECT_TRUE(SameRotation(safe()->door->rotation(), Quaternion::Euler(SafeCrack::kOpenDoorEuler)));
  EXPECT_TRUE(menu()->ps->isPlaying());

  // The frame's end menu follows 2 s after the end: one fifth of the cash.
  EXPECT_FALSE(Active(BonusUiPaths::kEndMenu));
  h.Advance(1.1f);
  EXPECT_TRUE(Active(BonusUiPaths::kEndMenu));
  EXPECT_EQ(GameObject::Find(BonusUiPaths::kResult)->GetComponent<Text>()->text, "成功!");
  EXPECT_EQ(GameObject::Find(BonusUiPaths::kReward)->GetComponent<Text>()->text, AbbrevationUtility::Dollars(200000));

  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::Gameplay); }, 5));
  h.Advance(1.0f);
  EXPECT_EQ(h.ui().level, kSafeDay + 1);
  EXPECT_EQ(h.ui().longMoney, 1200000);
}

TEST_F(SafeCrackLevel, CompleteLevelOpensAtOnce) {
  Enter(120);
  Approach();
  safe()->CompleteLevel();
  EXPECT_TRUE(safe()->gameOver);
  h.Advance(3.1f);
  EXPECT_TRUE(menu()->ended_success());
  EXPECT_TRUE(SameRotation(safe()->door->rotation(), Quaternion::Euler(SafeCrack::kOpenDoorEuler)));
}

// ---- screenshots ----

class SafeCrackShot : public SafeOpened {
 protected:
  void SetUp() override {
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  }
  Vector3 WorldOf(const std::string& path) { return GameObject::Find(path)->transform()->position(); }
};

TEST_F(SafeCrackShot, InPlayOneLampLitAndTheDialRed) {
  Enter(20);
  h.Advance(0.3f);
  auto start = ShotProbe::Take(h, "bonus_safe_start");
  ASSERT_TRUE(start);
  // The start menu's panel over the vault while the camera comes in.
  const Color menu = start->AtUi(BonusUiPaths::kStartMenu);
  EXPECT_NEAR(menu.r, UiKit::kPanel.r, 0.1f);
  EXPECT_NEAR(menu.b, UiKit::kPanel.b, 0.1f);
  // Once the scene has faded in, each part of the start menu in its colour where it is drawn.
  h.Advance(0.4f);
  ScreenProbe probe = h.Probe("bonus_safe_start_menu");
  ASSERT_TRUE(probe.ok()) << probe.error();
  for (const char* path : {BonusUiPaths::kStartMenu, BonusUiPaths::kStartHeading, BonusUiPaths::kRules,
                           BonusUiPaths::kStartButton, BonusUiPaths::kBanner, BonusUiPaths::kBannerTitle})
    EXPECT_TRUE(probe.Shows(path));
  Approach();
  h.random().Script({100, 1.0f});
  ASSERT_TRUE(TurnUntilStep(600, 1));
  // Away from 120, to about -20: further than a quarter turn from it, so more red than green.
  Turn(-600, 0.6f);
  auto shot = ShotProbe::Take(h, "bonus_safe_play");
  ASSERT_TRUE(shot);
  const Color lit = shot->AtWorld(WorldOf(SafeCrackPaths::Lamp(0)));
  EXPECT_GT(lit.g, lit.r + 0.25f) << "lamp 1 is lit green";
  for (const std::string& lamp : {SafeCrackPaths::Lamp(1), SafeCrackPaths::Lamp(2)}) {
    const Color off = shot->AtWorld(WorldOf(lamp));
    EXPECT_LT(off.g, 0.3f) << lamp;
    EXPECT_LT(off.r, 0.4f) << lamp;
  }
  const float c = SafeCrack::Closeness(safe()->angle, static_cast<float>(safe()->combination));
  ASSERT_LT(c, 0.8f);
  // Between notch and rim, on the turning face.
  const Vector3 centre = WorldOf(SafeCrackPaths::kDial);
  const Color face = shot->AtWorld(centre + Vector3{0.1f, -0.02f, 0.05f});
  EXPECT_GT(face.r, face.g) << "the dial is further from the number than near it";
  EXPECT_LT(face.b, 0.15f);
}

TEST_F(SafeCrackShot, OpenSafeAndEndMenu) {
  PlayToTheEnd();
  h.Advance(2.6f);
  auto open = ShotProbe::Take(h, "bonus_safe_open");
  ASSERT_TRUE(open);
  // The door has swung away: the gold inside shows where it stood.
  const Color gold = open->AtWorld(WorldOf(SafeCrackPaths::kGold));
  EXPECT_GT(gold.r, 0.6f);
  EXPECT_GT(gold.g, 0.4f);
  EXPECT_LT(gold.b, gold.g - 0.2f);

  h.Advance(1.5f);
  ScreenProbe probe = h.Probe("bonus_safe_end");
  ASSERT_TRUE(probe.ok()) << probe.error();
  for (const char* path : {BonusUiPaths::kEndPanel, BonusUiPaths::kResult, BonusUiPaths::kReward, BonusUiPaths::kTriple,
                           BonusUiPaths::kContinue, BonusUiPaths::kBanner})
    EXPECT_TRUE(probe.Shows(path));
  auto end = ShotProbe::Take(h, "bonus_safe_end");
  ASSERT_TRUE(end);
  // The x3 button is the green of a buy, the continue button a panel; both off their labels.
  GameObject* triple = GameObject::Find(BonusUiPaths::kTriple);
  GameObject* cont = GameObject::Find(BonusUiPaths::kContinue);
  const Vector2 tp{triple->transform()->position().x - 230, triple->transform()->position().y};
  const Vector2 cp{cont->transform()->position().x - 170, cont->transform()->position().y};
  const Color t = end->At(tp);
  EXPECT_GT(t.g, t.r + 0.3f) << "x3 button";
  const Color k = end->At(cp);
  EXPECT_NEAR(k.r, UiKit::kPanel.r, 0.12f) << "continue button";
  EXPECT_NEAR(k.b, UiKit::kPanel.b, 0.12f) << "continue button";
}

}  // namespace
