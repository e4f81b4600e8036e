// The start menu's side buttons, pressed as a player presses them: each leads to its scene or
// opens its panel; the invest panel leads on to the rent-paying kinds.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/ObjectPath.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/UiKit.h"
#include "tests/game/ScreenPixels.h"
#include "tests/support/GameHarness.h"

namespace {

using Scenes = UIManager::Scenes;

// Presses the start menu's buttons and checks where they lead: a scene, a panel, or a panel whose
// own buttons lead to a scene. This helper stores a returning player's values before booting,
// since Boot reads them, and then lets the menu settle. The parameterised tests run one body over
// a table of button paths and target scenes, waiting up to 3 seconds for the scene to change. The
// pixel checks need the offscreen renderer and are left out where there is none.
void Boot(GameHarness& h) {
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 3);
  h.prefs().SetInt("weekday", 2);
  h.Boot();
  h.Advance(0.6f);
}

// Whether any shown text reads like the placeholder of a scene not built yet.
bool ShowsPlaceholder(GameHarness& h) {
  for (engine::GameObject* go : h.engine().world().AllObjects()) {
    auto* text = go->GetComponent<engine::Text>();
    // Uses activeInHierarchy because a text under a hidden parent is not on screen even when its
    // own object is active.
    if (text && go->activeInHierarchy() && text->text == "即将开放") return true;
  }
  return false;
}

// One row of the table: the path of a side button and the scene it has to open.
struct SideCase {
  const char* button;
  Scenes scene;
};

class SideButton : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideButton, LeadsToItsScene) {
  const SideCase& c = GetParam();
  GameHarness h;
  Boot(h);
  ASSERT_TRUE(h.Click(c.button));
  // The scene does not change within the press, so the test steps frames until it does and gives
  // up after 3 seconds.
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(c.scene); }, 3)) << c.button;
  h.Advance(0.6f);
  EXPECT_FALSE(ShowsPlaceholder(h)) << c.button;
}

// The word under the disc presses the button as the disc does.
TEST_P(SideButton, TappingItsCaptionLeadsToItsScene) {
  const SideCase& c = GetParam();
  GameHarness h;
  Boot(h);
  engine::Vector2 caption;
  // The caption's path is derived from the button's, so the table needs no second column.
  ASSERT_TRUE(engine::HeadlessDriver::ScreenPointOf(PersistentUiPaths::CaptionOf(c.button), caption));
  // Tap gets a bare screen point and no button path, so the press has to find its way from the
  // caption to the button.
  h.Tap(caption);
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(c.scene); }, 3)) << c.button;
}

// Googletest wants unique test names made of letters, digits and underscores, so the object's name
// serves instead of its whole path.
INSTANTIATE_TEST_SUITE_P(Start, SideButton,
                         ::testing::Values(SideCase{PersistentUiPaths::kHome, Scenes::Home},
                                           SideCase{PersistentUiPaths::kCity, Scenes::CityView},
                                           SideCase{PersistentUiPaths::kMining, Scenes::BitcoinMining},
                                           SideCase{PersistentUiPaths::kUpgrade, Scenes::PcShop}),
                         [](const auto& info) { return ObjectPath::Name(info.param.button); });

TEST(SidePanels, StatisticsAndInvestOpenTheirPanelsAndCloseAgain) {
  GameHarness h;
  Boot(h);
  UIManager& ui = h.ui();
  ASSERT_TRUE(h.Click(PersistentUiPaths::kStats));
  h.Advance(0.6f);  // the panel slides and fades in
  EXPECT_TRUE(ui.stats->activeSelf());
  EXPECT_TRUE(ui.popUpOn);
  ASSERT_TRUE(h.Click(PersistentUiPaths::kStatsClose));
  h.Advance(0.4f);
  EXPECT_FALSE(ui.stats->activeSelf());
  // The flag has to fall together with the panel; a closed panel that left it set would still
  // count as an open pop-up.
  EXPECT_FALSE(ui.popUpOn);

  ASSERT_TRUE(h.Click(PersistentUiPaths::kInvest));
  h.Frames(1);
  // Stops the test here if there is no panel, because the next line dereferences it.
  ASSERT_TRUE(ui.investObject);
  EXPECT_TRUE(ui.investObject->activeSelf());
  EXPECT_TRUE(ui.popUpOn);
}

TEST(SidePanels, TheStatisticsPanelLeadsToThePlaneShop) {
  GameHarness h;
  Boot(h);
  UIManager& ui = h.ui();
  ASSERT_TRUE(h.Click(PersistentUiPaths::kStats));
  h.Advance(0.6f);
  ASSERT_TRUE(h.Click(PersistentUiPaths::kStatsPlaneShop));
  // Checked before waiting for the scene: the press itself closes the panel and clears the flag,
  // so neither is carried into the shop.
  EXPECT_FALSE(ui.stats->activeSelf());
  EXPECT_FALSE(ui.popUpOn);
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::PlaneShop); }, 3));
  h.Advance(0.6f);
  EXPECT_FALSE(ShowsPlaceholder(h));
  // A plain return keeps the results of the checks above, which need no renderer; GTEST_SKIP would
  // report the whole test as skipped.
  if (!GameHarness::ScreenshotsAvailable()) return;
  // Back on the desk the panel shows both buttons side by side, gold and plain.
  ui.SelectScene(Scenes::Gameplay);
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Gameplay); }, 3));
  h.Advance(0.6f);
  ui.OpenStats();
  h.Advance(0.7f);
  ScreenPixels shot(h, "stats_plane_shop");
  ASSERT_TRUE(shot.ok());
  // The sample is taken 160 units to the side, away from the middle of the button, and both
  // buttons are read at the same offset so that they can be compared.
  EXPECT_TRUE(ScreenPixels::Near(shot.AtObject(PersistentUiPaths::kStatsPlaneShop, {-160, 0}), UiKit::kGold));
  EXPECT_FALSE(ScreenPixels::Near(shot.AtObject(PersistentUiPaths::kStatsClose, {-160, 0}), UiKit::kGold));
}

// One row for a button inside the invest panel; that panel has to be opened before the button can
// be pressed.
struct InvestCase {
  const char* button;
  Scenes scene;
};

class InvestButton : public ::testing::TestWithParam<InvestCase> {};

TEST_P(InvestButton, LeadsToTheKindThatPaysRent) {
  const InvestCase& c = GetParam();
  GameHarness h;
  Boot(h);
  ASSERT_TRUE(h.Click(PersistentUiPaths::kInvest));
  h.Frames(1);
  ASSERT_TRUE(h.Click(c.button));
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(c.scene); }, 3)) << c.button;
  // Leaving through one of the panel's buttons has to clear the pop-up flag just as closing a
  // panel does.
  EXPECT_FALSE(h.ui().popUpOn);
}

INSTANTIATE_TEST_SUITE_P(Invest, InvestButton,
                         ::testing::Values(InvestCase{DeskPaths::kInvestRealEstate, Scenes::CityView},
                                           InvestCase{DeskPaths::kInvestBoats, Scenes::BoatShop},
                                           InvestCase{DeskPaths::kInvestPlanes, Scenes::PlaneShop}),
                         [](const auto& info) { return ObjectPath::Name(info.param.button); });

TEST(SideButtons, TheStartMenuShowsTheSideButtonsAndTheMineMark) {
  // Everything this test checks is read from pixels, so without a renderer the whole test is
  // skipped.
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  GameHarness h;
  Boot(h);
  h.Advance(2.0f);  // the mine's mark is refreshed every two seconds
  ScreenPixels shot(h, "start_menu_sides");
  ASSERT_TRUE(shot.ok());
  // The mine's tutorial is waiting: its red mark is on; each side button is a panel disc with a
  // gold icon.
  EXPECT_TRUE(ScreenPixels::Near(shot.AtObject(PersistentUiPaths::MarkOf(PersistentUiPaths::kMining), {-12, 0}),
                                 UiKit::kRed, 0.1f));
  for (const char* b : {PersistentUiPaths::kHome, PersistentUiPaths::kCity, PersistentUiPaths::kMining,
                        PersistentUiPaths::kUpgrade, PersistentUiPaths::kStats, PersistentUiPaths::kInvest}) {
    // Read away from the centre, where the gold icon would be sampled instead of the disc.
    const engine::Color disc = shot.AtObject(b, {0, 52});
    EXPECT_TRUE(ScreenPixels::Near(disc, UiKit::kPanel, 0.1f)) << b << " " << ScreenPixels::Describe(disc);
  }
}

}  // namespace
