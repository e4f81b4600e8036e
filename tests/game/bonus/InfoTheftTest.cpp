// The info-theft level through the whole game: looking around by sliding, finding the paper,
// typing on the keypad, the countdown, and the alarm with the guard when time runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/NumPadButton.h"
#include "game/bonus/OfficeManager.h"
#include "game/bonus/PlayerSlideRotate.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/UIManager.h"
#include "game/services/EventManager.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/InfoTheftPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/game/bonus/ShotProbe.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ScreenProbe.h"

using namespace engine;

namespace {

constexpr int kOfficeDay = 45;  // day 45 sends the player into the office in the bonus rotation
constexpr int kCode = 4821;

bool SameRotation(Quaternion a, Quaternion b, float tolerance = 1e-4f) {
  return std::abs(Quaternion::Dot(a, b)) > 1 - tolerance;
}

class InfoTheftLevel : public ::testing::Test {
 protected:
  // Boots on the office's day, presses play and waits for the scene; the level draws the paper's
  // place `point` and the code.
  void Enter(int point = 0, int code = kCode, int64_t cash = 1000000) {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", kOfficeDay);
    h.prefs().SetString("longmoney", std::to_string(cash));
    h.Boot();
    h.Advance(1.0f);
    ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
    ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::InfoTheft); }, 3));
    h.random().ClearScript();
    h.random().Script({point, code});
    h.Frames(1);
    ASSERT_NE(OfficeManager::officeManager, nullptr);
    ASSERT_EQ(office().codeString, std::to_string(code));
    h.Advance(0.5f);
  }
  void Start() {
    ASSERT_TRUE(h.Click(BonusUiPaths::kStartButton));
    ASSERT_TRUE(office().searchStarted);
  }
  OfficeManager& office() { return *OfficeManager::officeManager; }
  Transform* Eye() { return Camera::main()->transform(); }
  float Yaw() { return Eye()->eulerAngles().y; }
  // Presses at screen x `from`, slides to `to` and holds for `seconds`, then releases.
  void Slide(float from, float to, float seconds) {
    h.driver().PointerDown({from, 900});
    h.Frames(1);
    h.driver().PointerMove({to, 900});
    h.Advance(seconds);
    h.driver().PointerUp({to, 900});
    h.Frames(1);
  }
  // Turns the eye straight at the paper and taps it where it is seen.
  void FindPaper() {
    GameObject* paper = GameObject::Find(InfoTheftPaths::kCodePaper);
    ASSERT_NE(paper, nullptr);
    const Vector3 p = paper->transform()->position();
    const Vector3 e = Eye()->position();
    const float flat = std::sqrt((p.x - e.x) * (p.x - e.x) + (p.z - e.z) * (p.z - e.z));
    Eye()->SetEulerAngles({std::atan2(e.y - p.y, flat) * kRad2Deg, std::atan2(p.x - e.x, p.z - e.z) * kRad2Deg, 0});
    h.Tap(ShotProbe::ScreenOf(p));
  }
  void PressKey(const std::string& label) {
    GameObject* key = GameObject::Find(InfoTheftPaths::Key(label));
    ASSERT_NE(key, nullptr) << label;
    h.Tap(ShotProbe::ScreenOf(key->transform()->position()));
  }
  void Type(const std::string& digits) {
    for (char c : digits) PressKey(std::string(1, c));
  }
  std::string Cells() {
    std::string s;
    for (auto& t : office().pcCodeTexts) s += t->text;
    return s;
  }
  bool Active(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  std::string TextOf(const std::string& path) { return GameObject::Find(path)->GetComponent<Text>()->text; }
  float KeyPadZ() { return office().keyPad->localPosition().z; }
  GameHarness h;
};

class InfoTheftPaper : public InfoTheftLevel, public ::testing::WithParamInterface<int> {};

TEST_P(InfoTheftPaper, LiesAtTheDrawnPlaceWithTheCode) {
  Enter(GetParam(), 1000 + GetParam() * 1777);
  GameObject* paper = GameObject::Find(InfoTheftPaths::kCodePaper);
  ASSERT_NE(paper, nullptr);
  EXPECT_EQ(paper->transform()->parent(), office().paperPoints[static_cast<size_t>(GetParam())].Get());
  EXPECT_EQ(office().codeText->text, office().codeString);
  EXPECT_EQ(office().numpadText->text, office().codeString);
  EXPECT_EQ(Cells(), "****");
  // The start menu is up, the view frozen, the keypad away, the login screen on.
  EXPECT_TRUE(Active(BonusUiPaths::kStartMenu));
  EXPECT_FALSE(Active(BonusUiPaths::kFinger));
  EXPECT_TRUE(office().isFound);
  EXPECT_FLOAT_EQ(KeyPadZ(), OfficeManager::kKeyPadAwayZ);
  EXPECT_TRUE(office().screens[0]->activeSelf());
  EXPECT_FALSE(office().screens[1]->activeSelf());
  EXPECT_FALSE(office().screens[2]->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Places, InfoTheftPaper, ::testing::Values(0, 1, 2, 3, 4));

TEST_F(InfoTheftLevel, TheViewTurnsOnlyWhileSearching) {
  Enter();
  const float before = Yaw();
  Slide(540, 1000, 1.0f);
  EXPECT_FLOAT_EQ(Yaw(), before) << "not before the start button";
  Start();
  EXPECT_EQ(TextOf(BonusUiPaths::kTutorialText), "滑动寻找密码");
  EXPECT_TRUE(Active(BonusUiPaths::kFinger));
  Slide(540, 1000, 1.0f);
  EXPECT_GT(std::abs(Mathf::Repeat(Yaw() - before + 180, 360) - 180), 30);
  EXPECT_FALSE(Active(BonusUiPaths::kFinger)) << "sliding hides the finger";
  EXPECT_TRUE(Active(BonusUiPaths::kTutorial));
  FindPaper();
  ASSERT_TRUE(office().isFound);
  h.Advance(1.1f);
  const float found = Yaw();
  Slide(540, 1000, 1.0f);
  EXPECT_FLOAT_EQ(Yaw(), found) << "not after the paper was found";
}

TEST_F(InfoTheftLevel, ASlideToTheEdgeTurnsFastThenEasesOff) {
  Enter();
  Start();
  auto* slide = Camera::main()->gameObject()->GetComponent<PlayerSlideRotate>();
  h.driver().PointerDown({540, 900});
  h.Frames(1);
  h.driver().PointerMove({1080, 900});
  std::vector<float> steps;
  float last = Yaw();
  for (int i = 0; i < 120; ++i) {
    h.Frames(1);
    const float now = Yaw();
    steps.push_back(Mathf::Repeat(now - last + 180, 360) - 180);
    last = now;
  }
  // From the middle to the right edge the target is 1.
  EXPECT_FLOAT_EQ(slide->delta, 1);
  EXPECT_GT(steps.front(), 0) << "right turns the view right";
  for (size_t i = 1; i < 60; ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-4f) << i;
  EXPECT_GT(steps[0], 4 * steps[30]);
  EXPECT_FLOAT_EQ(steps.back(), 0) << "caught up: the view stands";
  // All of a slide of 1 turns about rotationSpeed / deltaSpeed degrees (a little less: each
  // frame turns by what is left after that frame's smoothing step).
  float total = 0;
  for (float s : steps) total += s;
  EXPECT_NEAR(total, slide->rotationSpeed / slide->deltaSpeed, 9);
  h.driver().PointerUp({1080, 900});
  h.Frames(1);
  // The other way turns it back.
  const float back = Yaw();
  Slide(540, 0, 2.0f);
  EXPECT_NEAR(Mathf::Repeat(Yaw() - back + 180, 360) - 180, -total, 1);
}

TEST_F(InfoTheftLevel, FindingThePaperBringsTheKeypadAndTheComputer) {
  Enter(3);
  Start();
  const int entering = static_cast<int>(
      std::count_if(h.haptics().played.begin(), h.haptics().played.end(), [](auto& p) { return p.continuous; }));
  FindPaper();
  EXPECT_TRUE(office().isFound);
  EXPECT_EQ(TextOf(BonusUiPaths::kTutorialText), "输入密码");
  EXPECT_FALSE(Active(BonusUiPaths::kFinger));
  EXPECT_EQ(std::count_if(h.haptics().played.begin(), h.haptics().played.end(), [](auto& p) { return p.continuous; }),
            entering + 1);
  h.Advance(0.55f);
  EXPECT_NEAR(KeyPadZ(), OfficeManager::kKeyPadInZ, 1e-4f);
  h.Advance(0.5f);
  EXPECT_TRUE(SameRotation(Eye()->rotation(), Quaternion::Euler(21.93f, -142.2f, 0)));
  // The countdown runs on while typing.
  EXPECT_TRUE(office().searchStarted);
}

TEST_F(InfoTheftLevel, TypingTheCodeOnTheKeypadWins) {
  Enter(1);
  Start();
  int yuans = 0;
  auto listener = Vek::EventManager::MakeListener([&](const std::any&) { ++yuans; });
  Vek::EventManager::eventManager.AddEventListener("OPENYUANS", listener);
  FindPaper();
  h.Advance(1.1f);
  PressKey("4");
  EXPECT_EQ(office().keyedString, "4");
  EXPECT_EQ(Cells(), "4***");
  EXPECT_FALSE(Active(BonusUiPaths::kTutorial)) << "the first digit hides the hint";
  Type("82");
  EXPECT_EQ(Cells(), "482*");
  EXPECT_FALSE(office().ended());
  PressKey("1");
  ASSERT_TRUE(office().ended());
  EXPECT_TRUE(office().ended_success());
  EXPECT_FALSE(office().searchStarted);
  // The end menu at once, the banner and the native ad box after 2 s.
  EXPECT_TRUE(Active(BonusUiPaths::kEndMenu));
  EXPECT_EQ(TextOf(BonusUiPaths::kResult), "成功!");
  EXPECT_EQ(TextOf(BonusUiPaths::kReward), AbbrevationUtility::Dollars(200000));
  EXPECT_TRUE(office().screens[1]->activeSelf());
  EXPECT_FALSE(office().screens[0]->activeSelf());
  EXPECT_FALSE(office().lightAnimator->GetBool("Alarm"));
  EXPECT_EQ(yuans, 0);
  h.Advance(1.1f);
  EXPECT_NEAR(Camera::main()->fieldOfView, 45, 1e-3f);
  EXPECT_FLOAT_EQ(KeyPadZ(), OfficeManager::kKeyPadAwayZ);
  h.Advance(1.0f);
  EXPECT_EQ(yuans, 1);
  EXPECT_TRUE(Active(BonusUiPaths::kBanner));
  Vek::EventManager::eventManager.RemoveEventListener("OPENYUANS", listener);

  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::Gameplay); }, 5));
  h.Advance(1.0f);
  EXPECT_EQ(h.ui().level, kOfficeDay + 1);
  EXPECT_EQ(h.ui().longMoney, 1200000);
}

struct KeysCase {
  std::vector<int> keys;
  std::string keyed;
  bool won;
};
std::ostream& operator<<(std::ostream& os, const KeysCase& c) { return os << "keys to \"" << c.keyed << "\""; }

class InfoTheftKeys : public InfoTheftLevel, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(InfoTheftKeys, DigitsDeleteAndTheFourDigitLimit) {
  const KeysCase c = GetParam();
  Enter();
  Start();
  for (int k : c.keys) office().KeyPress(k);
  EXPECT_EQ(office().keyedString, c.keyed);
  std::string cells = c.keyed;
  cells.resize(4, '*');
  EXPECT_EQ(Cells(), cells);
  EXPECT_EQ(office().ended(), c.won);
}

INSTANTIATE_TEST_SUITE_P(Table, InfoTheftKeys,
                         ::testing::Values(
                             // A wrong code has no penalty, and a fifth digit is ignored.
                             KeysCase{{1, 2, 3, 4}, "1234", false}, KeysCase{{1, 2, 3, 4, 5}, "1234", false},
                             // Delete on an empty entry does nothing; keys outside the pad neither.
                             KeysCase{{-1}, "", false}, KeysCase{{-1, -1, 7}, "7", false},
                             KeysCase{{10, -2, 3}, "3", false}, KeysCase{{4, 8, 2, 2, -1, 1}, "4821", true},
                             KeysCase{{9, 9, 9, 9, -1, -1, -1, -1, 4, 8, 2, 1}, "4821", true},
                             KeysCase{{4, 8, 2}, "482", false}));

TEST_F(InfoTheftLevel, KeysDipAndComeBack) {
  Enter();
  Start();
  FindPaper();
  h.Advance(1.1f);
  Transform* key = GameObject::Find(InfoTheftPaths::Key("5"))->transform();
  const float rest = key->localPosition().y;
  const int clicks = h.haptics().Count(HapticPattern::MediumImpact);
  PressKey("5");
  EXPECT_EQ(h.haptics().Count(HapticPattern::MediumImpact), clicks + 1);
  h.Advance(0.13f);
  EXPECT_LT(key->localPosition().y, rest - 1.0f);
  // A second press while sunk starts again from the rest height, and ends there.
  PressKey("5");
  h.Advance(0.5f);
  EXPECT_NEAR(key->localPosition().y, rest, 1e-4f);
  EXPECT_EQ(office().keyedString, "55");
}

TEST_F(InfoTheftLevel, TimeRunsOutAfterTwentySecondsAndTheGuardComes) {
  Enter();
  Start();
  int yuans = 0;
  auto listener = Vek::EventManager::MakeListener([&](const std::any&) { ++yuans; });
  Vek::EventManager::eventManager.AddEventListener("OPENYUANS", listener);
  Text* clock = office().countDownText.Get();
  const int clicks = h.haptics().Count(HapticPattern::MediumImpact);
  ASSERT_TRUE(h.RunUntil([&] { return office().countDown == 6; }, 20));
  EXPECT_EQ(clock->text, "6");
  EXPECT_NE(clock->color, Color::red());
  EXPECT_EQ(h.haptics().Count(HapticPattern::MediumImpact), clicks) << "no ticks felt above 5";
  ASSERT_TRUE(h.RunUntil([&] { return office().countDown == 5; }, 2));
  h.Frames(1);
  EXPECT_EQ(clock->color, Color::red());
  EXPECT_EQ(office().lightAnimator->currentState(), "Warn");
  ASSERT_TRUE(h.RunUntil([&] { return office().countDown == 4; }, 2));
  h.Frames(2);
  EXPECT_EQ(office().lightAnimator->currentState(), "Idle") << "the warning flashes at 5 only";
  EXPECT_EQ(h.haptics().Count(HapticPattern::MediumImpact), clicks + 1);

  ASSERT_TRUE(h.RunUntil([&] { return office().ended(); }, 6));
  // Twenty ticks of just over a second each, and the frame after the last.
  EXPECT_EQ(clock->text, "0");
  EXPECT_EQ(h.haptics().Count(HapticPattern::MediumImpact), clicks + 5);
  EXPECT_TRUE(h.log().Contains("Time Up"));
  EXPECT_FALSE(office().ended_success());
  EXPECT_TRUE(office().screens[2]->activeSelf());
  EXPECT_TRUE(office().lightAnimator->GetBool("Alarm"));
  EXPECT_FALSE(Active(BonusUiPaths::kEndMenu)) << "the end menu waits for the door";
  h.Frames(2);
  EXPECT_EQ(office().lightAnimator->currentState(), "Alarm");

  // 1 s later the door opens over 1 s while the camera turns to it and the guard rages.
  h.Advance(1.05f);
  EXPECT_EQ(office().securityAnimator->currentState(), "Angry");
  EXPECT_FALSE(Active(BonusUiPaths::kEndMenu));
  h.Advance(1.0f);
  EXPECT_TRUE(SameRotation(office().door->rotation(), Quaternion::Euler(OfficeManager::kDoorOpenEuler)));
  EXPECT_TRUE(SameRotation(Eye()->rotation(), Quaternion::Euler(21.93f, -189.85f, 0)));
  EXPECT_TRUE(Active(BonusUiPaths::kEndMenu));
  EXPECT_EQ(yuans, 1);
  EXPECT_EQ(TextOf(BonusUiPaths::kResult), "失败!");
  EXPECT_EQ(TextOf(BonusUiPaths::kReward), AbbrevationUtility::Dollars(0));
  EXPECT_FALSE(Active(BonusUiPaths::kTriple));
  Vek::EventManager::eventManager.RemoveEventListener("OPENYUANS", listener);

  // A lost bonus day still counts as a day; nothing is paid.
  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::Gameplay); }, 3));
  h.Advance(1.0f);
  EXPECT_EQ(h.ui().level, kOfficeDay + 1);
  EXPECT_EQ(h.ui().longMoney, 1000000);
}

// A fault in the level's own frame switches the level off; it must still end, with its end
// menu and a way back to the desk, never leave the player in a level that never ends.
TEST_F(InfoTheftLevel, AFaultInTheCountdownEndsTheLevelWithItsWayOut) {
  fdtest::ExpectErrorLine("planted countdown fault");
  Enter();
  Start();
  // The countdown's last seconds tick with a haptic click: that is where the fault is planted.
  h.haptics().beforePlay = [] { throw std::runtime_error("planted countdown fault"); };
  ASSERT_TRUE(h.RunUntil([&] { return !office().enabled(); }, 25));
  h.haptics().beforePlay = nullptr;
  EXPECT_TRUE(h.log().Contains("planted countdown fault")) << h.log().Text();
  EXPECT_TRUE(office().ended());
  EXPECT_FALSE(office().ended_success());
  h.Frames(2);
  EXPECT_TRUE(Active(BonusUiPaths::kEndMenu));
  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::Gameplay); }, 3));
  h.Advance(1.0f);
  EXPECT_EQ(h.ui().level, kOfficeDay + 1);
}

TEST_F(InfoTheftLevel, TheCountdownNeedsTwentyFullSeconds) {
  Enter();
  Start();
  h.Advance(20.0f);
  EXPECT_FALSE(office().ended());
  EXPECT_GT(office().countDown, 0);
  h.Advance(0.5f);
  EXPECT_TRUE(office().ended());
}

TEST_F(InfoTheftLevel, ThePaperCountsOnlyDuringTheSearch) {
  Enter();
  FindPaper();
  EXPECT_TRUE(Active(BonusUiPaths::kStartMenu));
  EXPECT_FLOAT_EQ(KeyPadZ(), OfficeManager::kKeyPadAwayZ);
  Start();
  h.Advance(21.0f);
  ASSERT_TRUE(office().ended());
  h.Advance(2.5f);
  // After the loss a tap on the paper neither brings the keypad nor turns the camera away.
  const Quaternion atDoor = Eye()->rotation();
  office().StopRotation();
  h.Advance(1.0f);
  EXPECT_FLOAT_EQ(KeyPadZ(), OfficeManager::kKeyPadAwayZ);
  EXPECT_TRUE(SameRotation(Eye()->rotation(), atDoor));
}

// ---- screenshots ----

class InfoTheftShot : public InfoTheftLevel {
 protected:
  void SetUp() override {
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  }
};

TEST_F(InfoTheftShot, SearchTypeAndLose) {
  Enter(0);
  ShotProbe::Take(h, "bonus_office_start");
  Start();
  Slide(540, 900, 1.0f);
  FindPaper();
  auto found = ShotProbe::Take(h, "bonus_office_paper");
  ASSERT_TRUE(found);
  // The yellow note, off its printed code.
  const Transform* paper = GameObject::Find(InfoTheftPaths::kCodePaper)->transform();
  const Color note = found->AtWorld(paper->position() + paper->rotation() * Vector3{0.13f, -0.09f, 0});
  EXPECT_GT(note.r, 0.75f);
  EXPECT_GT(note.g, 0.6f);
  EXPECT_LT(note.b, 0.5f);

  h.Advance(1.2f);
  PressKey("4");
  PressKey("8");
  h.Advance(0.3f);
  auto typing = ShotProbe::Take(h, "bonus_office_keypad");
  ASSERT_TRUE(typing);
  // The login screen's blue behind its cells, and a dark key face beside its digit.
  const Transform* back = GameObject::Find(InfoTheftPaths::kLoginBack)->transform();
  const Color screen = typing->AtWorld(back->position() + back->rotation() * Vector3{0.24f, 0.1f, 0});
  EXPECT_GT(screen.b, screen.r + 0.1f);
  const Transform* key = GameObject::Find(InfoTheftPaths::Key("0"))->transform();
  const Color face = typing->AtWorld(key->position() + key->rotation() * Vector3{0.018f, 0.018f, -0.006f});
  EXPECT_LT(face.r, 0.5f);

  ASSERT_TRUE(h.RunUntil([&] { return office().ended(); }, 21));
  h.Advance(1.9f);
  auto lost = ShotProbe::Take(h, "bonus_office_lost");
  ASSERT_TRUE(lost);
  // The guard in the doorway, in his blue uniform, before the end menu comes over him.
  const Color uniform = lost->AtWorld(GameObject::Find(InfoTheftPaths::kGuardTorso)->transform()->position());
  EXPECT_GT(uniform.b, uniform.r + 0.15f) << "guard";
  h.Advance(0.5f);
  ScreenProbe probe = h.Probe("bonus_office_end");
  ASSERT_TRUE(probe.ok()) << probe.error();
  for (const char* path : {BonusUiPaths::kEndPanel, BonusUiPaths::kResult, BonusUiPaths::kReward,
                           BonusUiPaths::kContinue, BonusUiPaths::kBanner, BonusUiPaths::kBannerTitle})
    EXPECT_TRUE(probe.Shows(path));
  // The end menu's banner leaves the guard's head in sight, above it and inside the screen.
  const Vector3 head =
      Camera::main()->WorldToScreenPoint(GameObject::Find(InfoTheftPaths::kGuardHead)->transform()->position());
  Vector3 banner[4];
  GameObject* bannerGo = GameObject::Find(BonusUiPaths::kBanner);
  ASSERT_NE(bannerGo, nullptr);
  ASSERT_TRUE(bannerGo->activeInHierarchy());
  bannerGo->transform()->AsRect()->GetWorldCorners(banner);
  EXPECT_GT(head.y - 70, banner[1].y) << "the guard's head at " << head.y << " is under the banner";
  EXPECT_LT(head.y + 70, 1920) << "the guard's head at " << head.y << " is out of the picture";
}

}  // namespace
