// Where a run starts, and what the first start leaves in the store.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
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

// What the persistent UI exports is what it builds: every exported path names one of its objects.
TEST(Startup, EveryExportedPathOfThePersistentUiNamesAnObject) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  for (const char* path : {PersistentUiPaths::kCanvas, PersistentUiPaths::kStart, PersistentUiPaths::kPlay,
                           PersistentUiPaths::kGetFreeMoney, PersistentUiPaths::kHome, PersistentUiPaths::kCity,
                           PersistentUiPaths::kMining, PersistentUiPaths::kUpgrade, PersistentUiPaths::kStats,
                           PersistentUiPaths::kInvest, PersistentUiPaths::kSettings, PersistentUiPaths::kResult,
                           PersistentUiPaths::kResultPanel, PersistentUiPaths::kContinue, PersistentUiPaths::kMoneyBar})
    EXPECT_NE(engine::GameObject::Find(path), nullptr) << path;
}
