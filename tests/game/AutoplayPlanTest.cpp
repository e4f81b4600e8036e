// Each of the bot's plans alone, on a small screen built for it: the buttons it should press or
// leave alone, and the pure searches the bonus plans make their moves from.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/AdPlan.h"
#include "game/autoplay/AutoplayScreen.h"
#include "game/autoplay/BonusStartPlan.h"
#include "game/autoplay/SortMoneyPlan.h"
#include "game/autoplay/UntanglePlan.h"
#include "game/autoplay/WheelPlan.h"
#include "game/autoplay/WindowsPlan.h"
#include "game/core/UIManager.h"
#include "game/services/AdPanel.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/GiftWindowPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/PublisherPaths.h"

using namespace engine;

// The screens below are put together by the tests: bare roots, and a bonus level's "SceneUI"
// that the start plan presses by leaf name.
// check-paths: fixture roots UI A B Play SceneUI

namespace {

// A bare engine with a camera and whatever buttons a test puts on it, each counting its clicks.
class PlanScreen : public ::testing::Test {
 protected:
  PlanScreen() : driver(eng), screen(driver) {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
  }

  // A button at `path` (its parents made as stretched panels under a canvas when missing),
  // centred at `at`.
  Button* Put(const std::string& path, Vector2 at = {540, 960}) {
    Transform* parent = nullptr;
    size_t start = 0;
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start)) {
      const std::string prefix = path.substr(0, slash);
      GameObject* go = GameObject::Find(prefix);
      if (!go) {
        go = GameObject::CreateUI(prefix.substr(start), parent);
        if (parent)
          go->transform()->AsRect()->Stretch();
        else
          go->AddComponent<Canvas>();
      }
      parent = go->transform();
      start = slash + 1;
    }
    auto* go = GameObject::CreateUI(path.substr(start), parent);
    auto* rt = go->transform()->AsRect();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = {200, 100};
    rt->anchoredPosition = at;
    go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    b->onClick.AddListener([this, path] { clicked.push_back(path); });
    return b;
  }

  // Asks the plan for a decision, as the player does, then lets the press it made run out.
  bool Decide(AutoplayPlan& plan) {
    screen.BeginLook();
    const bool took = plan.AppliesTo(screen) && plan.Decide(screen);
    screen.EndLook();
    for (int i = 0; i < 30 && screen.Step(driver.frameTime()); ++i) driver.Frame();
    driver.Frame();
    return took;
  }

  std::string LastClick() const { return clicked.empty() ? "" : clicked.back(); }

  Engine eng;
  HeadlessDriver driver;
  AutoplayScreen screen;
  std::vector<std::string> clicked;
};

TEST_F(PlanScreen, APressClicksOnItsReleaseAndRefusesWhatCannotBePressed) {
  Put("UI/Ok");
  Button* off = Put("UI/Off", {540, 2500});  // below the bottom of the screen
  Button* grey = Put("UI/Grey", {540, 400});
  grey->SetInteractable(false);
  EXPECT_FALSE(screen.PressPath("UI/Off"));
  EXPECT_FALSE(screen.PressPath("UI/Grey"));
  EXPECT_FALSE(screen.PressPath("UI/Missing"));
  EXPECT_FALSE(screen.Step(driver.frameTime())) << "a refused press left the pointer down";
  (void)off;

  ASSERT_TRUE(screen.PressPath("UI/Ok", 3));
  for (int frame = 0; frame < 2; ++frame) {
    ASSERT_TRUE(screen.Step(driver.frameTime()));
    driver.Frame();
    EXPECT_TRUE(clicked.empty()) << "released early, frame " << frame;
  }
  ASSERT_TRUE(screen.Step(driver.frameTime()));
  driver.Frame();
  EXPECT_EQ(LastClick(), "UI/Ok");
  // A short pause follows before the next look.
  EXPECT_TRUE(screen.Step(driver.frameTime()));
}

TEST_F(PlanScreen, FindNamedSkipsHiddenObjects) {
  Put("A/Play");
  Put("B/Play", {540, 400});
  GameObject::Find("A")->SetActive(false);
  EXPECT_EQ(screen.FindNamed("Play"), GameObject::Find("B/Play"));
  GameObject::Find("B")->SetActive(false);
  EXPECT_EQ(screen.FindNamed("Play"), nullptr);
}

struct WelcomeCase {
  AutoplayStrategy strategy;
  bool doubleUp;  // the rewarded double can be pressed
  const char* pressed;
};

class WelcomeBack : public PlanScreen, public ::testing::WithParamInterface<WelcomeCase> {};

TEST_P(WelcomeBack, TheWindowsPlanTakesWhatTheStrategyWants) {
  Put(PersistentUiPaths::kWelcomeCollect, {540, 800});
  Put(PersistentUiPaths::kWelcomeDouble, {540, 1100})->SetInteractable(GetParam().doubleUp);
  WindowsPlan plan(GetParam().strategy);
  EXPECT_TRUE(Decide(plan));
  EXPECT_EQ(clicked, std::vector<std::string>{GetParam().pressed});
}

INSTANTIATE_TEST_SUITE_P(
    Strategies, WelcomeBack,
    ::testing::Values(WelcomeCase{AutoplayStrategy::Greedy, true, PersistentUiPaths::kWelcomeDouble},
                      WelcomeCase{AutoplayStrategy::Greedy, false, PersistentUiPaths::kWelcomeCollect},
                      WelcomeCase{AutoplayStrategy::Careful, true, PersistentUiPaths::kWelcomeCollect},
                      WelcomeCase{AutoplayStrategy::Idle, true, PersistentUiPaths::kWelcomeCollect}));

// Only the window on top is answered: the review prompt waits while the wheel is up, and the
// wheel waits while the welcome back covers it.
TEST_F(PlanScreen, OnlyTheTopWindowIsAnswered) {
  Put(DeskPaths::kReviewLater, {540, 1500});
  Put(GiftWindowPaths::kContinue, {540, 1300});
  Put(PersistentUiPaths::kWelcomeCollect, {540, 800});
  WindowsPlan windows(AutoplayStrategy::Careful);
  WheelPlan wheel(AutoplayStrategy::Careful);

  EXPECT_FALSE(wheel.AppliesTo(screen));
  EXPECT_TRUE(Decide(windows));
  EXPECT_EQ(LastClick(), PersistentUiPaths::kWelcomeCollect);

  GameObject::Find(PersistentUiPaths::kWelcomeBack)->SetActive(false);
  EXPECT_FALSE(windows.AppliesTo(screen)) << "the review prompt was answered under the wheel";
  EXPECT_TRUE(Decide(wheel));
  EXPECT_EQ(LastClick(), GiftWindowPaths::kContinue);

  GameObject::Find(GiftWindowPaths::kWindow)->SetActive(false);
  EXPECT_FALSE(wheel.AppliesTo(screen));
  EXPECT_TRUE(Decide(windows));
  EXPECT_EQ(LastClick(), DeskPaths::kReviewLater);
}

// While the wheel turns its continue button is off: the wheel plan passes the turn on.
TEST_F(PlanScreen, ATurningWheelPassesTheTurnOn) {
  Put(GiftWindowPaths::kContinue)->SetInteractable(false);
  WheelPlan wheel(AutoplayStrategy::Careful);
  EXPECT_TRUE(wheel.AppliesTo(screen));
  EXPECT_FALSE(Decide(wheel));
  EXPECT_TRUE(clicked.empty());
}

// A rewarded offer is tried once per screen, then the plan goes on; a new screen tries it again.
struct OfferCase {
  const char* name;
  int scene;
  std::function<std::unique_ptr<AutoplayPlan>(AutoplayStrategy)> make;
  const char* offer;
  const char* then;
  friend void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }
};

class OfferOnce : public PlanScreen, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferOnce, GreedyTriesTheOfferOncePerScreen) {
  eng.world().activeScene = GetParam().scene;
  Put(GetParam().offer, {540, 700});
  Put(GetParam().then, {540, 1200});
  auto greedy = GetParam().make(AutoplayStrategy::Greedy);
  EXPECT_TRUE(Decide(*greedy));
  EXPECT_EQ(LastClick(), GetParam().offer);
  EXPECT_TRUE(Decide(*greedy));
  EXPECT_EQ(LastClick(), GetParam().then);
  screen.NewScreen();
  EXPECT_TRUE(Decide(*greedy));
  EXPECT_EQ(LastClick(), GetParam().offer);

  clicked.clear();
  auto careful = GetParam().make(AutoplayStrategy::Careful);
  screen.NewScreen();
  EXPECT_TRUE(Decide(*careful));
  EXPECT_EQ(clicked, std::vector<std::string>{GetParam().then});
}

INSTANTIATE_TEST_SUITE_P(Plans, OfferOnce,
                         ::testing::Values(OfferCase{"wheel", static_cast<int>(UIManager::Scenes::Gameplay),
                                                     [](AutoplayStrategy s) { return std::make_unique<WheelPlan>(s); },
                                                     GiftWindowPaths::kAccelerate, GiftWindowPaths::kContinue},
                                           OfferCase{
                                               "bonus", static_cast<int>(UIManager::Scenes::SafeCrack),
                                               [](AutoplayStrategy s) { return std::make_unique<BonusStartPlan>(s); },
                                               "SceneUI/End/Triple", "SceneUI/End/Continue"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanScreen, TheBonusStartPlanOnlyPlaysBonusLevels) {
  Put("SceneUI/Start/StartButton");
  BonusStartPlan plan(AutoplayStrategy::Careful);
  eng.world().activeScene = static_cast<int>(UIManager::Scenes::Home);
  EXPECT_FALSE(plan.AppliesTo(screen));
  eng.world().activeScene = static_cast<int>(UIManager::Scenes::SortMoney);
  EXPECT_TRUE(Decide(plan));
  EXPECT_EQ(LastClick(), "SceneUI/Start/StartButton");
  // Nothing of its own shows: the level's own plan takes the turn.
  GameObject::Find("SceneUI/Start")->SetActive(false);
  EXPECT_FALSE(Decide(plan));
}

// An ad is counted once however many looks it stays up, and again when another one shows; once
// it has played out its button takes the reward.
TEST_F(PlanScreen, EachAdIsCountedOnceAndClosedWhenOver) {
  Put(PublisherPaths::kAdClose);
  GameObject* panel = GameObject::Find(PublisherPaths::kAdPanel);
  panel->AddComponent<AdPanel>();
  AutoplayNotes notes;
  AdPlan plan(notes);
  for (int look = 0; look < 3; ++look) EXPECT_TRUE(Decide(plan));
  EXPECT_EQ(notes.totals.adsWatched, 1);
  EXPECT_EQ(clicked.size(), 3u);
  EXPECT_EQ(LastClick(), PublisherPaths::kAdClose);

  panel->SetActive(false);
  EXPECT_FALSE(Decide(plan));
  panel->SetActive(true);
  EXPECT_TRUE(Decide(plan));
  EXPECT_EQ(notes.totals.adsWatched, 2);
}

// ---- the bonus plans' searches ----

using Layout = SortMoneyPlan::Layout;

bool Sorted(const Layout& l) {
  return std::all_of(l.begin(), l.end(), [](const std::vector<int>& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [&](int c) { return c == s[0]; });
  });
}

struct SortCase {
  const char* name;
  Layout start;
  int height;
  int moves;  // the fewest moves that sort it; -1: none can
  friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }
};

class SortMoneySearch : public ::testing::TestWithParam<SortCase> {};

// Following the first move again and again sorts the layout in the fewest moves.
TEST_P(SortMoneySearch, FollowsAShortestWay) {
  Layout l = GetParam().start;
  int moves = 0;
  for (; moves <= 20; ++moves) {
    const auto [from, to] = SortMoneyPlan::FirstMove(l, GetParam().height);
    if (from < 0) break;
    ASSERT_NE(from, to);
    ASSERT_FALSE(l[static_cast<size_t>(from)].empty());
    ASSERT_LT(static_cast<int>(l[static_cast<size_t>(to)].size()), GetParam().height) << "onto a full stack";
    l[static_cast<size_t>(to)].push_back(l[static_cast<size_t>(from)].back());
    l[static_cast<size_t>(from)].pop_back();
  }
  if (GetParam().moves < 0) {
    EXPECT_EQ(moves, 0);
    EXPECT_FALSE(Sorted(l));
  } else {
    EXPECT_TRUE(Sorted(l));
    EXPECT_EQ(moves, GetParam().moves);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SortMoneySearch,
                         ::testing::Values(SortCase{"sorted", {{0, 0}, {1, 1}}, 3, 0},
                                           SortCase{"one_on_top", {{0, 0, 1}, {1, 1}}, 3, 1},
                                           SortCase{"swapped_tops", {{0, 1}, {1, 0}, {}}, 2, 2},
                                           SortCase{"no_room", {{0, 1}, {1, 0}}, 2, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every way the ropes can lie on four end points is carried into the order, onto free points only.
TEST(UntangleSearch, CarriesEveryLayoutIntoTheOrderOntoFreePoints) {
  const int points = 4;
  std::vector<int> layout = {0, 1, 2, 3};
  do {
    std::vector<int> ropes(layout.begin(), layout.begin() + 3);
    const std::vector<int> start = ropes;
    int carries = 0;
    for (; carries < 10; ++carries) {
      const auto [rope, point] = UntanglePlan::NextCarry(ropes, points);
      if (rope < 0) break;
      ASSERT_EQ(std::count(ropes.begin(), ropes.end(), point), 0) << "onto a taken point";
      ropes[static_cast<size_t>(rope)] = point;
    }
    EXPECT_EQ(ropes, (std::vector<int>{0, 1, 2}))
        << "from " << start[0] << start[1] << start[2] << " after " << carries << " carries";
    EXPECT_LE(carries, 4);
  } while (std::next_permutation(layout.begin(), layout.end()));
}

TEST(UntangleSearch, WithNoFreePointNothingIsCarried) {
  EXPECT_EQ(UntanglePlan::NextCarry({1, 0}, 2), std::make_pair(-1, -1));
  EXPECT_EQ(UntanglePlan::NextCarry({0, 1}, 2), std::make_pair(-1, -1));
}

}  // namespace
