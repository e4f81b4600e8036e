// Level analytics as the desktop writes them: each line of analytics.jsonl one JSON object, for a
// won day, a lost day, a purchase and a bonus level; the stage timer's rounding.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/bonus/UIBonus.h"
#include "game/core/UIManager.h"
#include "game/possessions/ShopScript.h"
#include "game/scenes/bonus/BonusSceneKit.h"
#include "game/services/DesktopPublisher.h"
#include "game/services/Publisher.h"
#include "game/services/TJ.h"
#include "game/services/TjManager.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/ShopPaths.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr int kFrameScene = 41;

// Runs the game against the real DesktopPublisher, which writes into a temporary directory, and
// reads the file back as JSON. The harness boots with its own publisher and Start then swaps in
// the desktop one, so the file holds only what happens after start-up.
class Analytics : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the path, so it is emptied before each.
    dir = std::filesystem::temp_directory_path() / ("fd-ads-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    // The current publisher points at a member of this fixture, so the harness's own is put back
    // before the members are destroyed.
    Publisher::SetCurrent(&h.publisher());
    std::filesystem::remove_all(dir);
  }
  // Preferences go in before Boot, which reads them. Others that a test sets before calling Start,
  // such as the shop test's money, are kept.
  void Start(int level) {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetString("pc", "11111");
    h.prefs().SetInt("level", level);
    h.prefs().SetInt("review", 1);
    h.Boot();
    h.Advance(0.6f);
    // The directory is set before the publisher is swapped, so no line is written elsewhere.
    // Swapping after Boot is what lets the tests expect exact line counts.
    h.engine().dataDir = dir.string();
    Publisher::SetCurrent(&desktop);
  }
  // Every line parsed; a line that is not one JSON object fails the test.
  std::vector<nlohmann::json> Lines() {
    // If the file was never written, the stream fails to open and the result is empty, which the
    // callers' size checks report.
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(in, line);) {
      // With exceptions off, a bad line gives a discarded value instead of a throw, so the failure
      // shows the line's text and reading goes on.
      auto j = nlohmann::json::parse(line, nullptr, false);
      EXPECT_FALSE(j.is_discarded()) << line;
      EXPECT_TRUE(j.is_object()) << line;
      out.push_back(j);
    }
    return out;
  }

  std::filesystem::path dir;
  // Declared before the harness and so destroyed after it.
  DesktopPublisher desktop;
  GameHarness h;
  engine::Ref<UIBonus> menu;
};

TEST_F(Analytics, WonAndLostDaysAreLevelLines) {
  Start(12);
  h.ui().PlayGame();
  h.ui().EndGame(true);
  h.Advance(1.1f);
  h.ui().EndGame(false);
  h.Advance(1.1f);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["type"], "level_start");
  EXPECT_EQ(lines[0]["event"], "day12");
  EXPECT_EQ(lines[1]["type"], "level_finish");
  EXPECT_EQ(lines[1]["event"], "day12");
  // The key has to be present with an empty text: a missing one would read as null, which does not
  // equal "".
  EXPECT_EQ(lines[1]["score"], "");
  EXPECT_EQ(lines[2]["type"], "level_fail");
  EXPECT_EQ(lines[2]["event"], "day13") << "the win already moved the day on";
}

TEST_F(Analytics, APurchaseCarriesItsKindAndName) {
  Start(3);
  // The quotation marks inside the value test the escaping. Written raw, they would end the JSON
  // string early and Lines would fail on that line.
  Oru::TjManager::Instance().TJCustomEvent("universal_skin_click",
                                           Oru::TjManager::Attributes{{"cars", "红色\"跑车\""}});
  // A plain string in place of the attribute map ends up under "label".
  Oru::TjManager::Instance().TJCustomEvent("self_BTC", "BTC_cash");
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "universal_skin_click");
  EXPECT_EQ(lines[0]["attributes"]["cars"], "红色\"跑车\"");
  EXPECT_EQ(lines[1]["label"], "BTC_cash");
}

TEST_F(Analytics, AShopPurchaseIsWrittenWithTheItemsName) {
  h.prefs().SetString("longmoney", "100000");
  Start(30);
  h.ui().SelectScene(static_cast<int>(UIManager::Scenes::CarShop));
  h.Advance(1.5f);
  auto* shop = engine::GameObject::Find(ShopPaths::kCarShop)->GetComponent<ShopScript>();
  ASSERT_NE(shop, nullptr);
  // Taken from the shop's own data, so the test holds whatever the first item is called.
  const std::string name = shop->items[0].itemName;
  ASSERT_TRUE(h.Click(ShopPaths::kBuy));
  auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["type"], "custom");
  EXPECT_EQ(lines.back()["event"], "universal_skin_click");
  // Comparing the whole object also proves that no second attribute is written.
  EXPECT_EQ(lines.back()["attributes"], (nlohmann::json{{"cars", name}}));
}

TEST_F(Analytics, ABonusLevelReportsItsStoredDay) {
  Start(15);
  // Builds a bare bonus stage as a scene of its own. The builder runs when the scene is loaded and
  // hands the menu out through the fixture, so menu may be used only after the scene check below.
  engine::SceneManager::RegisterScene(kFrameScene, "BonusFrame", [this] {
    BonusSceneKit::BuildStage({0, 1, -6}, {8, 0, 0});
    BonusSceneKit::Menu m = BonusSceneKit::Build({.title = "测试关", .rules = "规则", .hint = "提示"});
    menu = m.canvas->AddComponent<UIBonus>(BonusFamily::Standard());
    BonusSceneKit::Wire(*menu, m);
  });
  h.ui().SelectScene(kFrameScene);
  h.Advance(1.2f);
  ASSERT_EQ(h.scene(), kFrameScene);
  menu->EndLevel(true);
  h.Advance(2.5f);
  auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["type"], "level_finish");
  // The day comes from the stored level 15, not from the scene's number 41.
  EXPECT_EQ(lines.back()["event"], "day15");
}

// The won day reports its own number; the day after it starts under the next one.
TEST(LevelEvents, AWonDayFinishesUnderItsNumberAndTheNextPlayStartsTheNext) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("pc", "11111");
  h.prefs().SetInt("level", 12);
  h.prefs().SetInt("weekday", 2);
  h.prefs().SetInt("review", 1);
  h.Boot();
  h.Advance(0.6f);
  ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelStart, "day12"), 1);
  h.ui().EndGame(true);
  h.Advance(1.1f);
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelFinish, "day12"), 1);
  // Day 13 must have no finish: this would catch the level being moved on before the event is
  // sent.
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelFinish, "day13"), 0);
  // The number moves on some time after the win. Playing before that would start day 12 again.
  ASSERT_TRUE(h.RunUntil([&] { return h.ui().level == 13; }, 3));
  h.ui().PlayGame();
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelStart, "day13"), 1);
  EXPECT_EQ(h.publisher().Count(AnalyticsEvent::Kind::LevelFail, "day12"), 0);
}

struct StageCase {
  float seconds;
  int reported;
};
class StageTimer : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageTimer, RoundsToTheNearestSecondHalvesToEven) {
  GameHarness h;  // no frame yet: the unscaled clock reads 0
  TJ::inst().StageEnter();
  // With the clock at 0 the stamp becomes -12.6 in the first case, so 12.6 seconds seem to have
  // passed and 13 is reported.
  TJ::inst().timeStageEnter -= GetParam().seconds;  // as if entered that long ago
  EXPECT_EQ(TJ::inst().getStageTime(), GetParam().reported);
  TJ::inst().StageFinish();
  TJ::inst().StageRestart();
  ASSERT_EQ(h.analytics().size(), 3u);
  EXPECT_EQ(h.analytics()[0].name, "level_enter");
  EXPECT_TRUE(h.analytics()[0].attributes.empty());
  // The finish event carries the same rounded time, as text.
  EXPECT_EQ(h.analytics()[1].attributes.at("time"), std::to_string(GetParam().reported));
  EXPECT_EQ(h.analytics()[2].name, "level_restart");
}

// 12.5 and 13.5 are exact in binary, so they are true ties: to even they give 12 and 14, where
// rounding halves up would give 13 and 14.
INSTANTIATE_TEST_SUITE_P(Times, StageTimer,
                         ::testing::Values(StageCase{12.6f, 13}, StageCase{12.5f, 12}, StageCase{13.5f, 14},
                                           StageCase{0.4f, 0}));

}  // namespace
