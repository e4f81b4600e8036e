// Where a run starts, and what the first start leaves in the store.
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/UIManager.h"
#include "tests/support/GameHarness.h"

using Scenes = UIManager::Scenes;

TEST(Startup, FirstRunOpensTheCharacterChoice) {
  GameHarness h;
  h.Boot();
  EXPECT_EQ(h.scene(), static_cast<int>(Scenes::ChooseCharacter));
}

TEST(Startup, LaterRunsOpenTheTradingDay) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  EXPECT_EQ(h.scene(), static_cast<int>(Scenes::Gameplay));
}
