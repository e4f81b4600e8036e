// A start that finds its save unreadable says so on the first scene, once, and plays on from
// the backup; a good save shows nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/services/SaveNotice.h"
#include "game/ui/SaveNoticePaths.h"
#include "tests/support/GameHarness.h"

namespace {

// A save at day `level` past the first run, as a previous run would have written it.
std::string SaveAt(int32_t level) {
  engine::PrefsStore store;
  store.SetInt("firstrun", 1);
  store.SetString("pc", "11111");
  store.SetInt("level", level);
  store.SetInt("weekday", 2);
  store.SetString("longmoney", "4321");
  return store.ToJson();
}

constexpr const char* kBroken = "{\"level\": 1e999, ";

// The notice's message as shown, or "" when no notice is up.
std::string Shown() {
  engine::GameObject* go = engine::GameObject::Find(SaveNoticePaths::kMessage);
  return go && go->activeInHierarchy() ? go->GetComponent<engine::Text>()->text : std::string();
}

bool NoticeUp() { return engine::GameObject::Find(SaveNoticePaths::kCanvas) != nullptr; }

size_t TimesTold(GameHarness& h) {
  size_t n = 0;
  for (const auto& line : h.log().Lines()) n += line.text.find("Told the player the save") != std::string::npos;
  return n;
}

void Start(GameHarness& h) {
  h.Boot();
  h.Advance(0.6f);
}

TEST(SaveNotice, UnreadableSaveIsToldOnScreenAndTheBackupIsPlayed) {
  GameHarness h(kBroken, SaveAt(12));
  Start(h);
  EXPECT_EQ(Shown(), SaveNotice::kRestored);
  EXPECT_EQ(h.ui().level, 12);
  EXPECT_EQ(h.ui().longMoney, 4321);
  // The kept file is named in the log, and the broken document is kept, not overwritten.
  EXPECT_TRUE(h.log().Contains("kept as memory:prefs.json.corrupt-1")) << h.log().Text();
  ASSERT_EQ(h.prefsBackend().MovedAside().size(), 1u);
  EXPECT_EQ(h.prefsBackend().MovedAside()[0], kBroken);
  // It stays until the player closes it, and nothing brings it back.
  h.Advance(5.0f);
  EXPECT_EQ(Shown(), SaveNotice::kRestored);
  ASSERT_TRUE(h.Click(SaveNoticePaths::kClose));
  h.Frames(2);
  EXPECT_EQ(Shown(), "");
  h.ui().SelectScene(UIManager::Scenes::Home);
  h.Advance(2.0f);
  h.ui().SelectScene(UIManager::Scenes::Gameplay);
  h.Advance(2.0f);
  EXPECT_EQ(Shown(), "");
}

// What the notice exports is what it builds: every exported path names one of its objects.
TEST(SaveNotice, EveryExportedPathNamesAnObjectOfTheNotice) {
  GameHarness h(kBroken, SaveAt(12));
  Start(h);
  for (const char* path : {SaveNoticePaths::kCanvas, SaveNoticePaths::kPanel, SaveNoticePaths::kMessage,
                           SaveNoticePaths::kDetail, SaveNoticePaths::kClose})
    EXPECT_NE(engine::GameObject::Find(path), nullptr) << path;
}

TEST(SaveNotice, OutlastsASceneLoadAndIsNeverShownTwice) {
  GameHarness h(kBroken, SaveAt(12));
  Start(h);
  h.ui().SelectScene(UIManager::Scenes::Home);
  h.Advance(2.0f);
  EXPECT_EQ(Shown(), SaveNotice::kRestored);
  EXPECT_EQ(TimesTold(h), 1u);
}

TEST(SaveNotice, WithNoUsableBackupItSaysTheGameStartsAfresh) {
  GameHarness h(kBroken, "not a save");
  fdtest::ExpectErrorLine("Preferences file memory:prefs.json could not be read");
  Start(h);
  EXPECT_EQ(Shown(), SaveNotice::kStartedAfresh);
  EXPECT_EQ(h.prefsBackend().MovedAside().size(), 2u);
}

TEST(SaveNotice, GoodSaveShowsNothing) {
  GameHarness h(SaveAt(12), SaveAt(11));
  Start(h);
  EXPECT_EQ(h.ui().level, 12);
  EXPECT_FALSE(NoticeUp());
}

TEST(SaveNotice, FirstStartWithNoSaveShowsNothing) {
  GameHarness h;
  Start(h);
  EXPECT_FALSE(NoticeUp());
}

}  // namespace
