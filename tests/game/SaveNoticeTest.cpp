// A start that finds its save unreadable says so on the first scene, once, and plays on from
// the backup; a good save shows nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/services/HintPanel.h"
#include "game/services/SaveNotice.h"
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

size_t Times(const std::vector<std::string>& toasts, const std::string& text) {
  return static_cast<size_t>(std::count(toasts.begin(), toasts.end(), text));
}

void Start(GameHarness& h) {
  h.Boot();
  h.Advance(0.6f);
}

TEST(SaveNotice, UnreadableSaveIsToldOnScreenAndTheBackupIsPlayed) {
  GameHarness h(kBroken, SaveAt(12));
  Start(h);
  EXPECT_EQ(Times(h.toasts(), SaveNotice::kRestored), 1u);
  HintPanel* panel = HintPanel::Instance();
  ASSERT_TRUE(panel->ImageToast && panel->ImageToast->activeInHierarchy());
  EXPECT_EQ(panel->text->text, SaveNotice::kRestored);
  EXPECT_EQ(h.ui().level, 12);
  EXPECT_EQ(h.ui().longMoney, 4321);
  // The kept file is named in the log, and the broken document is kept, not overwritten.
  EXPECT_TRUE(h.log().Contains("kept as memory:prefs.json.corrupt-1")) << h.log().Text();
  ASSERT_EQ(h.prefsBackend().MovedAside().size(), 1u);
  EXPECT_EQ(h.prefsBackend().MovedAside()[0], kBroken);
}

TEST(SaveNotice, IsShownOnlyOncePerStart) {
  GameHarness h(kBroken, SaveAt(12));
  Start(h);
  h.ui().SelectScene(UIManager::Scenes::Home);
  h.Advance(2.0f);
  h.ui().SelectScene(UIManager::Scenes::Gameplay);
  h.Advance(2.0f);
  EXPECT_EQ(Times(h.toasts(), SaveNotice::kRestored), 1u);
}

TEST(SaveNotice, WithNoUsableBackupItSaysTheGameStartsAfresh) {
  GameHarness h(kBroken, "not a save");
  Start(h);
  EXPECT_EQ(Times(h.toasts(), SaveNotice::kStartedAfresh), 1u);
  EXPECT_EQ(Times(h.toasts(), SaveNotice::kRestored), 0u);
  EXPECT_EQ(h.prefsBackend().MovedAside().size(), 2u);
}

TEST(SaveNotice, GoodSaveShowsNothing) {
  GameHarness h(SaveAt(12), SaveAt(11));
  Start(h);
  EXPECT_EQ(h.ui().level, 12);
  EXPECT_EQ(Times(h.toasts(), SaveNotice::kRestored), 0u);
  EXPECT_EQ(Times(h.toasts(), SaveNotice::kStartedAfresh), 0u);
}

TEST(SaveNotice, FirstStartWithNoSaveShowsNothing) {
  GameHarness h;
  Start(h);
  EXPECT_EQ(Times(h.toasts(), SaveNotice::kRestored), 0u);
  EXPECT_EQ(Times(h.toasts(), SaveNotice::kStartedAfresh), 0u);
}

}  // namespace
