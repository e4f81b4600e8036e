// The upload-virus level through the whole game: the needle gauge and the typing speed it sets,
// the countdown and the alarm, the upload, and both ends through the menus back to Gameplay.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/HackingScript.h"
#include "game/bonus/ProcessBlink.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/UIManager.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/UiKit.h"
#include "game/ui/UploadVirusPaths.h"
#include "tests/game/bonus/ShotProbe.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenProbe.h"

using namespace engine;

namespace {

constexpr int kVirusDay = 40;  // day 40 uploads the virus in the bonus rotation
constexpr Vector2 kTapPoint{540, 1000};
// At 60 frames a second the slowest typing (a letter once more than 0.5 s passed) takes 30 or
// 31 frames.
constexpr int kSlowestFrames = 31;

// ---- the speed rule ----

struct SpeedCase {
  float target, speed;
};
std::ostream& operator<<(std::ostream& os, const SpeedCase& c) { return os << "target " << c.target; }

class VirusSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(VirusSpeed, FastestAtTheMiddleSlowestAtTheEnds) {
  EXPECT_FLOAT_EQ(HackingScript::SpeedFor(GetParam().target, 340), GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(Table, VirusSpeed,
                         ::testing::Values(SpeedCase{0, 68}, SpeedCase{-340, 1}, SpeedCase{340, 1}, SpeedCase{100, 48},
                                           SpeedCase{-100, 48}, SpeedCase{-300, 8},
                                           // Near an end the share falls below 1 and is held at 1.
                                           SpeedCase{337, 1}, SpeedCase{-336, 1}));

// ---- the level in the game ----

class UploadVirusLevel : public ::testing::Test {
 protected:
  void Enter(int64_t cash = 1000000) {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", kVirusDay);
    h.prefs().SetString("longmoney", std::to_string(cash));
    h.Boot();
    h.Advance(1.0f);
    ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
    ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::UploadVirus); }, 3));
    // The fade from the desk is over and the start button takes presses.
    h.Advance(0.8f);
    ASSERT_NE(hack(), nullptr);
  }
  void Start() {
    ASSERT_TRUE(h.Click(BonusUiPaths::kStartButton));
    ASSERT_TRUE(hack()->codingStarted);
  }
  HackingScript* hack() { return FindObjectOfType<HackingScript>(); }
  bool Active(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  std::string TextAt(const std::string& path) { return GameObject::Find(path)->GetComponent<Text>()->text; }
  int ShownScreen() {
    int shown = -1;
    for (size_t i = 0; i < hack()->screens.size(); ++i)
      if (hack()->screens[i]->activeSelf()) {
        EXPECT_EQ(shown, -1) << "one screen at a time";
        shown = static_cast<int>(i);
      }
    return shown;
  }
  float NeedleX() { return hack()->arrow->anchoredPosition.x; }
  bool Opened(const std::string& placement) {
    auto& ads = h.publisher().openedAds;
    return std::find(ads.begin(), ads.end(), placement) != ads.end();
  }
  // Taps whenever the needle's target has sunk below `floor`, for `seconds` or until `stop`.
  void KeepNeedleAbove(float floor, float seconds, const std::function<bool()>& stop = {}) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      if (stop && stop()) return;
      if (hack()->arrowTarget < floor) {
        h.Tap(kTapPoint);
        ++i;
      } else {
        h.Frames(1);
      }
    }
  }
  GameHarness h;
};

TEST_F(UploadVirusLevel, OpensOnTheStartMenuWithTheNeedleAtTheBottom) {
  Enter();
  EXPECT_TRUE(Active(BonusUiPaths::kStartMenu));
  EXPECT_FALSE(Active(UploadVirusPaths::kGauge));
  EXPECT_FALSE(Active(BonusUiPaths::kEndMenu));
  EXPECT_EQ(ShownScreen(), HackingScript::kTyping);
  EXPECT_EQ(hack()->hackString, hack()->hackText);
  EXPECT_EQ(hack()->stringLength, static_cast<int32_t>(hack()->hackText.size()));
  EXPECT_FLOAT_EQ(hack()->arrowTarget, -340);
  EXPECT_FLOAT_EQ(hack()->charAnimator->speed, 0);
  // Before the start nothing types, ticks or moves, taps included.
  for (int i = 0; i < 30; ++i) h.Tap(kTapPoint);
  EXPECT_FLOAT_EQ(hack()->arrowTarget, -340);
  EXPECT_EQ(hack()->letterTyped, 0);
  EXPECT_EQ(hack()->countDown, 20);
  EXPECT_EQ(TextAt(UploadVirusPaths::kCode), "");
}

TEST_F(UploadVirusLevel, StartShowsTheGaugeAndTheFinger) {
  Enter();
  Start();
  EXPECT_FALSE(Active(BonusUiPaths::kStartMenu));
  EXPECT_FALSE(Active(BonusUiPaths::kStartButton));
  EXPECT_FALSE(Active(BonusUiPaths::kBanner));
  EXPECT_TRUE(Active(UploadVirusPaths::kGauge));
  EXPECT_TRUE(Active(BonusUiPaths::kFinger));
}

TEST_F(UploadVirusLevel, WithoutTapsItTypesALetterEveryHalfSecond) {
  Enter();
  Start();
  ASSERT_TRUE(h.RunUntil([&] { return hack()->letterTyped == 1; }, 1));
  // A letter once the timer passes half a second: 30 frames, or 31 where the sum of the
  // frame times has not quite reached it.
  for (int letters = 2; letters <= 9; ++letters) {
    h.Frames(kSlowestFrames - 2);
    EXPECT_EQ(hack()->letterTyped, letters - 1);
    ASSERT_TRUE(h.RunUntil([&] { return hack()->letterTyped == letters; }, 2.5f / 60));
  }
  const int letters = 9;
  EXPECT_FLOAT_EQ(hack()->speed, 1);
  EXPECT_FLOAT_EQ(hack()->arrowTarget, -340);
  EXPECT_NEAR(NeedleX(), -340, 1e-3f);
  // The screen holds exactly the code's first letters, and the bar their share.
  EXPECT_EQ(TextAt(UploadVirusPaths::kCode), hack()->hackText.substr(0, letters));
  EXPECT_FLOAT_EQ(hack()->codeFiller->fillAmount, static_cast<float>(letters) / hack()->stringLength);
  // The finger stays while the needle is low; the typist hardly moves at an end of the gauge.
  EXPECT_TRUE(Active(BonusUiPaths::kFinger));
  EXPECT_NEAR(hack()->charAnimator->speed, 0, 1e-3f);
}

TEST_F(UploadVirusLevel, ATapPushesTheNeedleWhichSinksEveryFrame) {
  Enter();
  Start();
  h.Tap(kTapPoint);  // the tap's frame: -4 then +125; the next frame: -4
  EXPECT_FLOAT_EQ(hack()->arrowTarget, -340 + 125 - 4);
  EXPECT_FLOAT_EQ(hack()->speed, (340 - (340 - 125 + 4)) / 5.0f);
  h.Frames(10);
  EXPECT_FLOAT_EQ(hack()->arrowTarget, -340 + 125 - 4 - 40);
  // The needle follows its target a share of the way each frame, so it lags behind.
  EXPECT_GT(NeedleX(), -340);
  EXPECT_LT(NeedleX(), hack()->arrowTarget);
  // The target never sinks under the gauge's bottom.
  h.Frames(60);
  EXPECT_FLOAT_EQ(hack()->arrowTarget, -340);
}

TEST_F(UploadVirusLevel, TappingTooMuchPinsTheNeedleAtTheTopAndTypesSlowly) {
  Enter();
  Start();
  for (int i = 0; i < 20; ++i) h.Tap(kTapPoint);
  h.Frames(1);
  EXPECT_GT(hack()->arrowTarget, 330);
  h.Tap(kTapPoint);
  EXPECT_FLOAT_EQ(hack()->arrowTarget, 340 - 4);
  EXPECT_FLOAT_EQ(hack()->speed, 1);
  // Past -150 the finger has done its job.
  ASSERT_TRUE(h.RunUntil([&] { return NeedleX() > -150; }, 2));
  h.Frames(1);
  EXPECT_FALSE(Active(BonusUiPaths::kFinger));
}

TEST_F(UploadVirusLevel, NeedleAtTheMiddleTypesALetterEveryFrameAndTheTypistRuns) {
  Enter();
  Start();
  KeepNeedleAbove(-60, 2.5f, [&] { return NeedleX() > -40; });
  ASSERT_GT(NeedleX(), -40);
  const int before = hack()->letterTyped;
  KeepNeedleAbove(-60, 0.2f);
  // Above speed 30 every frame types (one letter a frame at most).
  EXPECT_EQ(hack()->letterTyped - before, 12);
  EXPECT_GT(hack()->charAnimator->speed, 1.5f);
}

TEST_F(UploadVirusLevel, TimeUpRaisesTheAlarmBringsTheGuardAndLoses) {
  Enter();
  // The code is longer than the slowest typing fills in 20 s, so an idle player loses.
  ASSERT_GT(hack()->stringLength, 20 * 60 / kSlowestFrames);
  Start();
  ASSERT_TRUE(h.RunUntil([&] { return hack()->countDown == 5; }, 16));
  EXPECT_EQ(TextAt(UploadVirusPaths::kSeconds), "5");
  h.Frames(1);
  EXPECT_EQ(hack()->countDownText->color, Color::red());
  EXPECT_TRUE(hack()->lightAnimator->GetBool("Alarm"));
  EXPECT_FALSE(hack()->ended());
  ASSERT_TRUE(h.RunUntil([&] { return hack()->ended(); }, 6));
  EXPECT_EQ(TextAt(UploadVirusPaths::kSeconds), "0");
  EXPECT_TRUE(h.log().Contains("Time Up"));
  EXPECT_FALSE(hack()->ended_success());
  EXPECT_FALSE(hack()->codingStarted);
  EXPECT_FALSE(Active(UploadVirusPaths::kGauge));
  EXPECT_FALSE(Active(BonusUiPaths::kFinger));
  EXPECT_EQ(ShownScreen(), HackingScript::kCaught);
  EXPECT_LT(hack()->letterTyped, hack()->stringLength);
  EXPECT_FLOAT_EQ(hack()->charAnimator->speed, 0);
  const int typed = hack()->letterTyped;

  // The guard climbs to his height in a second; the end menu follows 2 s after the end.
  h.Advance(1.05f);
  EXPECT_NEAR(hack()->securityGuy->position().y, HackingScript::kGuardHeight, 1e-3f);
  EXPECT_FALSE(Active(BonusUiPaths::kEndMenu));
  h.Advance(1.0f);
  EXPECT_TRUE(Active(BonusUiPaths::kEndMenu));
  EXPECT_TRUE(Active(BonusUiPaths::kBanner));
  EXPECT_EQ(hack()->letterTyped, typed);
  EXPECT_EQ(TextAt(BonusUiPaths::kResult), "失败!");
  EXPECT_EQ(TextAt(BonusUiPaths::kReward), AbbrevationUtility::Dollars(0));
  EXPECT_FALSE(Active(BonusUiPaths::kTriple));
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelFail, "day40"), 1);

  // Nothing to pay: continue leaves at once, with the failure's ad.
  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  EXPECT_TRUE(Opened("game_fail"));
  EXPECT_FALSE(Opened("level_win"));
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::Gameplay); }, 3));
  h.Advance(1.0f);
  EXPECT_EQ(h.ui().level, kVirusDay + 1);
  EXPECT_EQ(h.ui().longMoney, 1000000);
}

// Types the whole code with the needle held near the middle.
class UploadVirusWon : public UploadVirusLevel {
 protected:
  void TypeAll() {
    Start();
    KeepNeedleAbove(-60, 12, [&] { return hack()->uploading(); });
    ASSERT_TRUE(hack()->uploading());
  }
};

TEST_F(UploadVirusWon, TheWholeCodeUploadsForTwoSecondsThenWins) {
  Enter();
  TypeAll();
  EXPECT_EQ(TextAt(UploadVirusPaths::kCode), hack()->hackText);
  EXPECT_FLOAT_EQ(hack()->codeFiller->fillAmount, 1);
  EXPECT_FALSE(hack()->codingStarted);
  EXPECT_EQ(ShownScreen(), HackingScript::kUploading);
  EXPECT_FALSE(Active(UploadVirusPaths::kGauge));
  EXPECT_FLOAT_EQ(hack()->charAnimator->speed, 0);
  const int seconds = hack()->countDown;
  EXPECT_GT(seconds, 5);

  // Taps now move nothing; the countdown stands still; the bar fills over two seconds.
  h.Tap(kTapPoint);
  const float target = hack()->arrowTarget;
  h.Advance(1.0f);
  EXPECT_FLOAT_EQ(hack()->arrowTarget, target);
  EXPECT_NEAR(hack()->uploadFiller->fillAmount, 0.5f, 0.03f);
  EXPECT_FALSE(hack()->ended());
  ASSERT_TRUE(h.RunUntil([&] { return hack()->ended(); }, 1.2f));
  EXPECT_FLOAT_EQ(hack()->uploadFiller->fillAmount, 1);
  EXPECT_TRUE(hack()->ended_success());
  EXPECT_EQ(hack()->countDown, seconds);

  // Won: the success screen, the camera zooms onto it, confetti, and the end menu at once.
  EXPECT_EQ(ShownScreen(), HackingScript::kSuccess);
  EXPECT_FALSE(hack()->lightAnimator->GetBool("Alarm"));
  EXPECT_TRUE(hack()->ps->isPlaying());
  EXPECT_TRUE(Active(BonusUiPaths::kEndMenu));
  EXPECT_EQ(TextAt(BonusUiPaths::kResult), "成功!");
  EXPECT_EQ(TextAt(BonusUiPaths::kReward), AbbrevationUtility::Dollars(200000));
  EXPECT_TRUE(Active(BonusUiPaths::kTriple));
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelFinish, "day40"), 1);
  h.Advance(1.05f);
  EXPECT_NEAR(Camera::main()->fieldOfView, 45, 1e-3f);
  // The guard never came.
  EXPECT_LT(hack()->securityGuy->position().y, 0);

  // Paid: the money flies in and the level leaves 2 s after continue, with the win's ad.
  h.Advance(1.0f);
  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  EXPECT_TRUE(Opened("level_win"));
  EXPECT_FALSE(Opened("game_fail"));
  h.Advance(1.5f);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::UploadVirus));
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::Gameplay); }, 3));
  h.Advance(1.0f);
  EXPECT_EQ(h.ui().level, kVirusDay + 1);
  EXPECT_EQ(h.ui().longMoney, 1200000);
}

TEST_F(UploadVirusWon, AnUploadStartedInTheLastSecondStillWins) {
  Enter();
  Start();
  // The code lands with one second left on the clock.
  KeepNeedleAbove(-60, 12, [&] {
    if (hack()->letterTyped == hack()->stringLength - 1) hack()->countDown = 1;
    return hack()->uploading();
  });
  ASSERT_TRUE(hack()->uploading());
  ASSERT_EQ(hack()->countDown, 1);
  h.Advance(2.2f);
  EXPECT_TRUE(hack()->ended());
  EXPECT_TRUE(hack()->ended_success());
  EXPECT_EQ(hack()->countDown, 1);
  EXPECT_FALSE(h.log().Contains("Time Up"));
}

TEST_F(UploadVirusLevel, TheLampsBlinkGreenAndBack) {
  Enter();
  GameObject* go = GameObject::Find(UploadVirusPaths::kTowerLamp);
  ASSERT_NE(go, nullptr);
  auto* blink = go->GetComponent<ProcessBlink>();
  ASSERT_NE(blink, nullptr);
  EXPECT_GE(blink->waitDuration, 0.5f);
  EXPECT_LE(blink->waitDuration, 1.0f);
  auto colour = [&]() -> Color { return blink->rend->sharedMaterial->color; };
  auto green = [&] { return colour() == Color::green(); };
  // Green and back to its own colour, each for the drawn wait.
  ASSERT_TRUE(h.RunUntil([&] { return !green(); }, 1.1f));
  ASSERT_TRUE(h.RunUntil(green, 1.1f));
  const int64_t before = Time::frameCount();
  ASSERT_TRUE(h.RunUntil([&] { return !green(); }, 1.1f));
  EXPECT_EQ(colour(), blink->startColor);
  EXPECT_NEAR(static_cast<float>(Time::frameCount() - before) / 60.0f, blink->waitDuration, 2.5f / 60);
  EXPECT_NE(blink->startColor, Color::green());
}

// ---- screenshots ----

class UploadVirusShot : public UploadVirusWon {
 protected:
  void SetUp() override {
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  }
  Vector3 WorldOf(const std::string& path) { return GameObject::Find(path)->transform()->position(); }
};

TEST_F(UploadVirusShot, TypingWithTheNeedleInTheGreen) {
  Enter();
  Start();
  KeepNeedleAbove(-60, 2.5f, [&] { return NeedleX() > -30; });
  KeepNeedleAbove(-60, 0.3f);
  auto shot = ShotProbe::Take(h, "bonus_virus_play");
  ASSERT_TRUE(shot);
  // The gauge's middle zone is green, its ends red.
  const Color mid = shot->AtUi(UploadVirusPaths::Zone(2));
  EXPECT_GT(mid.g, mid.r + 0.3f) << "middle zone";
  const Color end = shot->AtUi(UploadVirusPaths::Zone(0));
  EXPECT_GT(end.r, end.g + 0.3f) << "end zone";
  // The monitor shows the dark typing screen, the hacker's green hoodie in front of it.
  const Color screen = shot->AtWorld(WorldOf(UploadVirusPaths::kScreenMount) + Vector3{0.45f, -0.12f, 0});
  EXPECT_LT(screen.r + screen.g + screen.b, 0.45f) << "typing screen";
  const Color hoodie = shot->AtWorld(WorldOf(UploadVirusPaths::kHackerBody));
  EXPECT_GT(hoodie.g, hoodie.r + 0.1f) << "hacker";
}

TEST_F(UploadVirusShot, CaughtAndTheEndMenu) {
  Enter();
  Start();
  ASSERT_TRUE(h.RunUntil([&] { return hack()->ended(); }, 22));
  h.Advance(1.2f);
  auto caught = ShotProbe::Take(h, "bonus_virus_caught");
  ASSERT_TRUE(caught);
  // The screen turns alarm red and the guard stands by the desk in his blue uniform.
  const Color screen = caught->AtWorld(WorldOf(UploadVirusPaths::kScreenMount) + Vector3{0.45f, -0.2f, 0});
  EXPECT_GT(screen.r, screen.g + 0.2f) << "caught screen";
  const Color guard = caught->AtWorld(WorldOf(UploadVirusPaths::kGuardBody));
  EXPECT_GT(guard.b, guard.r + 0.15f) << "guard";

  h.Advance(1.5f);
  ScreenProbe probe = h.Probe("bonus_virus_end");
  ASSERT_TRUE(probe.ok()) << probe.error();
  for (const char* path : {BonusUiPaths::kEndPanel, BonusUiPaths::kResult, BonusUiPaths::kReward,
                           BonusUiPaths::kContinue, BonusUiPaths::kBanner, BonusUiPaths::kBannerTitle})
    EXPECT_TRUE(probe.Shows(path));
  auto end = ShotProbe::Take(h, "bonus_virus_end");
  ASSERT_TRUE(end);
  GameObject* cont = GameObject::Find(BonusUiPaths::kContinue);
  const Color k = end->At({cont->transform()->position().x - 170, cont->transform()->position().y});
  EXPECT_NEAR(k.r, UiKit::kPanel.r, 0.12f) << "continue button";
  EXPECT_NEAR(k.b, UiKit::kPanel.b, 0.12f) << "continue button";
}

}  // namespace
