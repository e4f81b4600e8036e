// The first-run character choice scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/core/UIManager.h"
#include "game/possessions/CharacterSelection.h"
#include "game/services/AudioSourceManager.h"
#include "game/ui/CharacterChoicePaths.h"
#include "tests/support/GameHarness.h"

namespace {

using Scenes = UIManager::Scenes;

// Counts every play of the clip since the harness was made, so the expected number goes up with
// each press within a test.
int SelectSounds(GameHarness& h) {
  const auto& p = h.audio().played();
  return static_cast<int>(std::count_if(p.begin(), p.end(), [](const auto& x) { return x.clip == "success"; }));
}

// Nothing is stored before the boot, which is why the game opens on the character choice.
class CharacterChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Boot();
    ASSERT_EQ(h.scene(), static_cast<int>(Scenes::ChooseCharacter));
    h.Advance(0.6f);
  }
  // Looks the figure up on each call without a null check, so it may be used only while the choice
  // scene is loaded.
  engine::Animator* Anim(const char* figure) {
    return engine::GameObject::Find(figure)->GetComponent<engine::Animator>();
  }
  GameHarness h;
};

TEST_F(CharacterChoiceTest, TheControllersUiIsOff) {
  EXPECT_FALSE(h.ui().myMoneyBar->activeSelf());
  for (auto& m : h.ui().menus) EXPECT_FALSE(m->activeSelf());
}

// In the stored string each digit stands for one character and 1 means owned, so the woman's press
// sets the second digit.
TEST_F(CharacterChoiceTest, PressingTheWomanStoresHerAndOpensTheFirstDay) {
  ASSERT_TRUE(h.Click(CharacterChoicePaths::kWomanBody));
  // The catalogue made "char" at start-up with the first character owned.
  EXPECT_EQ(h.prefs().GetString("char"), "11000000000");
  EXPECT_EQ(h.prefs().GetInt("charselected", -5), 1);
  EXPECT_EQ(h.prefs().GetInt("firstrun"), 1);
  EXPECT_EQ(SelectSounds(h), 1);
  // The animator changes state in its update, so the check waits for frames to pass.
  h.Frames(2);
  EXPECT_EQ(Anim(CharacterChoicePaths::kWoman)->currentState(), "Excited");
  EXPECT_NE(Anim(CharacterChoicePaths::kMan)->currentState(), "Excited");
  // The man afterwards changes nothing but the sound.
  ASSERT_TRUE(h.Click(CharacterChoicePaths::kManHead));
  EXPECT_EQ(h.prefs().GetString("char"), "11000000000");
  EXPECT_EQ(h.prefs().GetInt("charselected"), 1);
  EXPECT_EQ(SelectSounds(h), 2);
  // 1.5 s after the choice the fade to Gameplay starts.
  h.Advance(1.3f);
  EXPECT_EQ(h.scene(), static_cast<int>(Scenes::ChooseCharacter));
  h.Advance(0.8f);
  EXPECT_EQ(h.scene(), static_cast<int>(Scenes::Gameplay));
}

TEST_F(CharacterChoiceTest, PressingTheManStoresCharacterZero) {
  ASSERT_TRUE(h.Click(CharacterChoicePaths::kManBody));
  EXPECT_EQ(h.prefs().GetString("char"), "10000000000");
  // The default of -5 tells a stored 0 from a missing key.
  EXPECT_EQ(h.prefs().GetInt("charselected", -5), 0);
  h.Frames(2);
  EXPECT_EQ(Anim(CharacterChoicePaths::kMan)->currentState(), "Excited");
}

TEST(CharacterSelectionTest, AfterTheChoiceEveryStartOpensGameplay) {
  std::string stored;
  {
    GameHarness h;
    h.Boot();
    h.Advance(0.6f);
    ASSERT_TRUE(h.Click(CharacterChoicePaths::kManBody));
    h.Advance(2.5f);
    stored = h.StoredPrefs();
  }
  GameHarness h(stored);
  h.Boot();
  EXPECT_EQ(h.scene(), static_cast<int>(Scenes::Gameplay));
}

TEST(CharacterSelectionTest, AShortStoredStringIsPaddedNotOverrun) {
  GameHarness h;
  h.prefs().SetString("char", "");
  h.Boot();
  auto* sel = engine::GameObject::Find(CharacterChoicePaths::kSelection)->GetComponent<CharacterSelection>();
  // Click(-1) marks character 1. The string grows to two digits, with a 0 filled in ahead of the
  // new 1.
  sel->Click(-1);
  EXPECT_EQ(h.prefs().GetString("char"), "01");
}

// Values 0 and 1 still play the sound, but no choice is stored and the first run is not marked as
// done.
TEST(CharacterSelectionTest, OtherValuesGrantNothing) {
  GameHarness h;
  h.Boot();
  auto* sel = engine::GameObject::Find(CharacterChoicePaths::kSelection)->GetComponent<CharacterSelection>();
  sel->Click(0);
  EXPECT_FALSE(h.prefs().HasKey("firstrun"));
  sel->Click(1);
  EXPECT_FALSE(h.prefs().HasKey("firstrun"));
  EXPECT_EQ(SelectSounds(h), 2);
}

}  // namespace
