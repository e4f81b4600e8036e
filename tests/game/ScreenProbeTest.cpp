// The named-object probes fail where the frame does not show the object as the scene says it is:
// another colour, a label pushed out of its button, something drawn over it, a 3D button in
// another material.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/CharacterChoicePaths.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/UiKit.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenProbe.h"

namespace {

using engine::GameObject;

class ScreenProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", 2);
    h.Boot();
    h.Advance(1.5f);
  }
  GameHarness h;
};

TEST_F(ScreenProbeTest, APanelDrawnInAnotherColourThanItsOwnFails) {
  ScreenProbe probe = h.Probe("probe_start");
  ASSERT_TRUE(probe.ok()) << probe.error();
  ASSERT_TRUE(probe.ShowsPanel(PersistentUiPaths::kMoneyBar));
  // The scene now says red, the frame shows the panel colour.
  auto* image = GameObject::Find(PersistentUiPaths::kMoneyBar)->GetComponent<engine::Image>();
  image->color = UiKit::kRed;
  EXPECT_FALSE(probe.ShowsPanel(PersistentUiPaths::kMoneyBar));
  // A slight change is still a change: the panel against the menu's night sky.
  image->color = engine::Color::Hex(0x1B2238);
  EXPECT_FALSE(probe.ShowsPanel(PersistentUiPaths::kMoneyBar));
}

TEST_F(ScreenProbeTest, ALabelPushedOutOfItsButtonFails) {
  ASSERT_TRUE(h.Probe("probe_start").ShowsButton(PersistentUiPaths::kPlay));
  GameObject::Find(PersistentUiPaths::Under(PersistentUiPaths::kPlay, UiKit::kLabelName))
      ->transform()
      ->AsRect()
      ->anchoredPosition.y += 200;
  EXPECT_FALSE(h.Probe("probe_label_out").ShowsButton(PersistentUiPaths::kPlay));
}

TEST_F(ScreenProbeTest, ALabelInTheColourOfItsButtonFails) {
  GameObject* play = GameObject::Find(PersistentUiPaths::kPlay);
  GameObject::Find(PersistentUiPaths::Under(PersistentUiPaths::kPlay, UiKit::kLabelName))
      ->GetComponent<engine::Text>()
      ->color = play->GetComponent<engine::Image>()->color;
  EXPECT_FALSE(h.Probe("probe_label_unreadable").ShowsButton(PersistentUiPaths::kPlay));
}

TEST_F(ScreenProbeTest, WhatIsCoveredOrHiddenIsNotShown) {
  // The fader, opaque, over everything.
  auto* fader = GameObject::Find(PersistentUiPaths::kFaderImage)->GetComponent<engine::Image>();
  ASSERT_NE(fader, nullptr);
  fader->gameObject()->SetActive(true);
  fader->color = engine::Color::black();
  ScreenProbe covered = h.Probe("probe_covered");
  EXPECT_FALSE(covered.Shows(PersistentUiPaths::kPlay));
  EXPECT_FALSE(covered.Shows(PersistentUiPaths::kLevelText));
  EXPECT_FALSE(covered.Shows(DeskPaths::Under(DeskPaths::Character(0), CharacterChoicePaths::kFigureTorso)));
  fader->color = engine::Color::clear();
  GameObject::Find(PersistentUiPaths::kPlay)->SetActive(false);
  EXPECT_FALSE(h.Probe("probe_hidden").Shows(PersistentUiPaths::kPlay));
  EXPECT_FALSE(h.Probe("probe_hidden").Shows(PersistentUiPaths::Under(PersistentUiPaths::kCanvas, "nothing-here")));
}

TEST_F(ScreenProbeTest, AWorldButtonInAnotherMaterialFails) {
  ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
  h.Advance(4.0f);
  const std::string buy = DeskPaths::Under(DeskPaths::TradeMachine(0), DeskPaths::kBuyButton);
  ScreenProbe probe = h.Probe("probe_trade");
  ASSERT_TRUE(probe.ShowsWorldObject(buy));
  auto* mesh = GameObject::Find(buy)->GetComponent<engine::MeshRenderer>();
  mesh->material().color = engine::Color::Hex(0x3060E0);
  EXPECT_FALSE(probe.ShowsWorldObject(buy));
}

}  // namespace
