// The bonus level frame through the whole game: a small scene with the standard menu canvas
// and a menu controller of a chosen family row; the test plays the mini-game's part (the first
// touch, the end) and checks the menus, the reward, the triple reward and the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/UIBonus.h"
#include "game/core/UIManager.h"
#include "game/scenes/bonus/BonusSceneKit.h"
#include "game/services/EventManager.h"
#include "game/ui/BonusUiPaths.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

constexpr int kFrameScene = 40;  // a build index no game scene uses
constexpr const char* kStart = BonusUiPaths::kStartButton;
constexpr const char* kContinue = BonusUiPaths::kContinue;
constexpr const char* kTriple = BonusUiPaths::kTriple;

class BonusFrame : public ::testing::Test {
 protected:
  // Day `level` with `cash`, then the frame scene with a controller of `family`.
  void Open(int64_t cash, BonusFamily family = BonusFamily::Standard(), int level = 12) {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", level);
    h.prefs().SetInt("weekday", 2);
    h.prefs().SetString("longmoney", std::to_string(cash));
    h.Boot();
    h.Advance(0.6f);
    SceneManager::RegisterScene(kFrameScene, "BonusFrame", [this, family] {
      BonusSceneKit::BuildStage({0, 1, -6}, {8, 0, 0});
      BonusSceneKit::Menu m = BonusSceneKit::Build({.title = "测试关", .rules = "规则", .hint = "提示"});
      menu = m.canvas->AddComponent<UIBonus>(family);
      BonusSceneKit::Wire(*menu, m);
      Ref<UIBonus> ref(menu);
      m.startButton->onClick.AddListener([ref] { ref->StartLevel(); });
    });
    // As the play button does on a bonus day: the day's start menu goes, the bonus scene loads.
    h.ui().ToggleMenu(UIManager::MenuSelect::gameplay);
    h.ui().SelectScene(kFrameScene);
    h.Advance(1.2f);
    ASSERT_EQ(h.scene(), kFrameScene);
    yuans = Vek::EventManager::MakeListener([this](const std::any&) { ++yuansCount; });
    Vek::EventManager::eventManager.AddEventListener("OPENYUANS", yuans);
  }
  bool Active(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  std::string TextAt(const std::string& path) { return GameObject::Find(path)->GetComponent<Text>()->text; }
  bool Opened(const std::string& placement) const {
    auto& ads = const_cast<GameHarness&>(h).publisher().openedAds;
    return std::find(ads.begin(), ads.end(), placement) != ads.end();
  }

  GameHarness h;
  Ref<UIBonus> menu;
  Vek::EventManager::ListenerPtr yuans;
  int yuansCount = 0;
};

TEST(BonusReward, OneFifthOfTheCashUpToTheCap) {
  struct Case {
    int64_t cash, reward;
  };
  for (Case c : {Case{1'000'000, 200'000}, Case{1'250'000, 250'000}, Case{1'249'995, 249'999},
                 Case{90'000'000'000, 250'000}, Case{4, 0}, Case{5, 1}, Case{100, 20}, Case{0, 0}})
    EXPECT_EQ(BonusMenu::RewardFor(c.cash), c.reward) << "cash " << c.cash;
  // The best-currency row divides by ten under the same cap.
  EXPECT_EQ(BonusMenu::RewardFor(1'000'000, 10), 100'000);
  EXPECT_EQ(BonusMenu::RewardFor(9'000'000, 10), 250'000);
}

// What the kit exports is what it builds: every exported path names an object of the menu.
TEST_F(BonusFrame, EveryExportedPathNamesAnObjectOfTheMenu) {
  Open(1000);
  for (const char* path :
       {BonusUiPaths::kCamera, BonusUiPaths::kLight, BonusUiPaths::kCanvas, BonusUiPaths::kPlay,
        BonusUiPaths::kStartMenu, BonusUiPaths::kStartHeading, BonusUiPaths::kRules, BonusUiPaths::kStartButton,
        BonusUiPaths::kTutorial, BonusUiPaths::kTutorialText, BonusUiPaths::kFinger, BonusUiPaths::kEndMenu,
        BonusUiPaths::kEndPanel, BonusUiPaths::kResult, BonusUiPaths::kReward, BonusUiPaths::kTriple,
        BonusUiPaths::kContinue, BonusUiPaths::kBanner, BonusUiPaths::kBannerTitle})
    EXPECT_NE(GameObject::Find(path), nullptr) << path;
}

TEST_F(BonusFrame, OpensOnTheStartMenuAndTheStartButtonShowsTheHint) {
  Open(1000);
  EXPECT_TRUE(Active(BonusUiPaths::kStartMenu));
  EXPECT_TRUE(Active(kStart));
  EXPECT_TRUE(Active(BonusUiPaths::kBanner));
  EXPECT_FALSE(Active(BonusUiPaths::kTutorial));
  EXPECT_FALSE(Active(BonusUiPaths::kFinger));
  EXPECT_FALSE(Active(BonusUiPaths::kEndMenu));

  ASSERT_TRUE(h.Click(kStart));
  h.Frames(1);
  EXPECT_TRUE(menu->startMenuClosed);
  EXPECT_FALSE(Active(BonusUiPaths::kStartMenu));
  EXPECT_FALSE(Active(kStart));
  EXPECT_FALSE(Active(BonusUiPaths::kBanner));
  EXPECT_TRUE(Active(BonusUiPaths::kTutorial));
  EXPECT_EQ(TextAt(BonusUiPaths::kTutorialText), "提示");
  EXPECT_TRUE(Active(BonusUiPaths::kFinger));
  EXPECT_TRUE(h.log().Contains("Finger Activated"));

  // The finger moves while it is shown.
  auto* finger = GameObject::Find(BonusUiPaths::kFinger)->transform()->AsRect();
  Vector2 before = finger->anchoredPosition;
  h.Advance(0.3f);
  EXPECT_GT((finger->anchoredPosition - before).Magnitude(), 5.0f);

  menu->StartedClicking();
  EXPECT_FALSE(Active(BonusUiPaths::kTutorial));
  EXPECT_FALSE(Active(BonusUiPaths::kFinger));
}

TEST_F(BonusFrame, WinPaysOneFifthAndLeavesForTheNextDay) {
  Open(1'000'000);
  ASSERT_TRUE(h.Click(kStart));
  menu->EndLevel(true);
  EXPECT_EQ(menu->rewardMoney, 200'000);
  EXPECT_EQ(TextAt(BonusUiPaths::kResult), "成功!");
  EXPECT_EQ(TextAt(BonusUiPaths::kReward), "$200K");
  EXPECT_EQ(menu->AdName, "game_win");
  EXPECT_TRUE(menu->ps->isPlaying());
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelFinish, "day12"), 1);
  EXPECT_TRUE(h.ui().repeatBonusLevel->activeSelf());

  // The end menu, the banner and the native ad box's event come 2 s after the end.
  h.Advance(1.9f);
  EXPECT_FALSE(Active(BonusUiPaths::kEndMenu));
  EXPECT_EQ(yuansCount, 0);
  h.Advance(0.2f);
  EXPECT_TRUE(Active(BonusUiPaths::kEndMenu));
  EXPECT_TRUE(Active(BonusUiPaths::kBanner));
  EXPECT_TRUE(Active(kTriple));
  EXPECT_EQ(yuansCount, 1);
  h.Advance(0.4f);  // the panel's pop-in

  ASSERT_TRUE(h.Click(kContinue));
  EXPECT_TRUE(menu->moneyAdded);
  EXPECT_EQ(h.ui().bonusEarnings, 200'000);
  EXPECT_TRUE(h.ui().myMoneyBar->activeSelf());
  h.Advance(1.1f);
  EXPECT_EQ(h.ui().longMoney, 1'200'000);
  EXPECT_EQ(h.ui().level, 12);  // the day advances only on leaving, 2 s after continue
  EXPECT_EQ(h.scene(), kFrameScene);
  h.Advance(1.0f);
  EXPECT_EQ(h.ui().level, 13);
  EXPECT_EQ(h.ui().weekDay, 3);
  EXPECT_EQ(h.prefs().GetInt("level"), 13);
  EXPECT_EQ(h.prefs().GetString("longmoney"), "1200000");
  h.Advance(1.0f);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  EXPECT_EQ(h.ui().level, 13);  // once
  EXPECT_EQ(h.ui().longMoney, 1'200'000);
}

TEST_F(BonusFrame, RichPlayerGetsTheCap) {
  Open(7'000'000);
  menu->EndLevel(true);
  EXPECT_EQ(menu->rewardMoney, 250'000);
  EXPECT_EQ(TextAt(BonusUiPaths::kReward), "$250K");
}

TEST_F(BonusFrame, NothingToPayLeavesAfterHalfASecond) {
  Open(100);
  h.ui().longMoney = 4;  // below the floor the store keeps, as the frame may still see it
  menu->EndLevel(true);
  EXPECT_EQ(menu->rewardMoney, 0);
  EXPECT_EQ(TextAt(BonusUiPaths::kReward), "$0");
  h.Advance(2.5f);
  ASSERT_TRUE(h.Click(kContinue));
  EXPECT_EQ(h.ui().bonusEarnings, 0);
  EXPECT_FALSE(h.ui().moneyCollected);
  h.Advance(0.4f);
  EXPECT_EQ(h.ui().level, 12);
  h.Advance(0.2f);
  EXPECT_EQ(h.ui().level, 13);
  h.Advance(1.5f);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  EXPECT_EQ(h.ui().longMoney, 100);  // the store's floor, nothing added
}

TEST_F(BonusFrame, FailureIsStyledAndPaysNothing) {
  Open(1'000'000);
  ASSERT_TRUE(h.Click(kStart));
  menu->EndLevel(false);
  EXPECT_EQ(menu->rewardMoney, 0);
  EXPECT_EQ(TextAt(BonusUiPaths::kResult), "失败!");
  EXPECT_EQ(TextAt(BonusUiPaths::kReward), "$0");
  EXPECT_FALSE(menu->button3x->activeSelf());
  EXPECT_EQ(menu->banner->color, BonusSceneKit::kOrange);
  EXPECT_EQ(menu->AdName, "game_fail");
  EXPECT_FALSE(menu->ps->isPlaying());
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelFail, "day12"), 1);
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelFinish, "day12"), 0);
  h.Advance(2.1f);
  EXPECT_TRUE(Active(BonusUiPaths::kEndMenu));
  EXPECT_FALSE(Active(kTriple));
  EXPECT_EQ(yuansCount, 1);
  h.Advance(0.4f);
  ASSERT_TRUE(h.Click(kContinue));
  h.Advance(3.0f);
  EXPECT_EQ(h.ui().longMoney, 1'000'000);
  EXPECT_EQ(h.ui().level, 13);
}

TEST_F(BonusFrame, PaysOnceWhateverIsPressedAfterContinue) {
  Open(1'000'000);
  menu->EndLevel(true);
  menu->EndLevel(false);  // a late second report changes nothing
  EXPECT_EQ(menu->rewardMoney, 200'000);
  h.Advance(2.5f);
  ASSERT_TRUE(h.Click(kContinue));
  menu->Continue();
  h.publisher().openedAds.clear();
  menu->Get3XReward();  // after continue: no ad is asked for
  EXPECT_FALSE(Opened("double_kpra"));
  menu->FinishRewarded(600'000);  // a late completion pays nothing
  EXPECT_EQ(menu->rewardMoney, 200'000);
  h.Advance(1.5f);
  EXPECT_EQ(h.ui().longMoney, 1'200'000);
  h.Advance(2.0f);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  EXPECT_EQ(h.ui().level, 13);
  EXPECT_EQ(h.ui().longMoney, 1'200'000);
}

TEST_F(BonusFrame, TripleRewardPaysThreeTimesThroughTheRewardedOffer) {
  Open(1'000'000);
  // The ad stays on screen, so the controller's count-up has not started when the click returns.
  h.publisher().adOutcome = RecordingPublisher::AdOutcome::Held;
  menu->EndLevel(true);
  h.Advance(2.5f);
  ASSERT_TRUE(h.Click(kTriple));
  EXPECT_TRUE(menu->AdState);
  EXPECT_TRUE(Opened("double_kpra"));
  EXPECT_EQ(h.ui().bonusRewardMoneyStart, 200'000);
  EXPECT_EQ(h.ui().bonusRewardText.Get(), menu->rewardAmount.Get());
  EXPECT_FALSE(menu->moneyAdded);
  // The controller's count-up ends by raising the completion with the tripled amount.
  UIManager::OnRewardComplete.Invoke(600'000);
  EXPECT_TRUE(menu->moneyAdded);
  EXPECT_EQ(menu->rewardMoney, 600'000);
  UIManager::OnRewardComplete.Invoke(600'000);  // the handler is gone after the first
  h.Advance(1.1f);
  EXPECT_EQ(h.ui().longMoney, 1'600'000);
  h.Advance(1.0f);
  EXPECT_EQ(h.ui().level, 13);
  h.Advance(1.0f);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  EXPECT_EQ(h.ui().longMoney, 1'600'000);
}

TEST_F(BonusFrame, LeavingClosesTheNativeAdBox) {
  Open(1000);
  menu->EndLevel(true);
  h.Advance(2.5f);
  h.publisher().closedAds.clear();
  menu->AdState = true;
  ASSERT_TRUE(h.Click(kContinue));
  h.Advance(3.0f);
  ASSERT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  auto& closed = h.publisher().closedAds;
  EXPECT_NE(std::find(closed.begin(), closed.end(), "load_msg"), closed.end());
}

// Per family row: when the end menu and the "OPENYUANS" event come after a win.
struct RowCase {
  const char* name;
  BonusFamily (*row)();
  bool menuAtOnce;
  int yuansAfter2s;
  friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class BonusRowTest : public BonusFrame, public ::testing::WithParamInterface<RowCase> {};

TEST_P(BonusRowTest, EndMenuTiming) {
  Open(1000, GetParam().row());
  menu->EndLevel(true);
  EXPECT_EQ(Active(BonusUiPaths::kEndMenu), GetParam().menuAtOnce);
  h.Advance(2.1f);
  EXPECT_TRUE(Active(BonusUiPaths::kEndMenu));
  EXPECT_TRUE(Active(BonusUiPaths::kBanner));
  EXPECT_EQ(yuansCount, GetParam().yuansAfter2s);
}

INSTANTIATE_TEST_SUITE_P(Rows, BonusRowTest,
                         ::testing::Values(RowCase{"Standard", &BonusFamily::Standard, false, 1},
                                           RowCase{"FakeMoney", &BonusFamily::FakeMoney, false, 0},
                                           RowCase{"SafeOpen", &BonusFamily::SafeOpen, false, 1},
                                           RowCase{"RaceGraph", &BonusFamily::RaceGraph, true, 1},
                                           RowCase{"RotateGraph", &BonusFamily::RotateGraph, true, 1},
                                           RowCase{"Untangle", &BonusFamily::Untangle, true, 1},
                                           RowCase{"Sort", &BonusFamily::Sort, true, 1},
                                           RowCase{"Match", &BonusFamily::Match, true, 0},
                                           RowCase{"BestCurrency", &BonusFamily::BestCurrency, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
