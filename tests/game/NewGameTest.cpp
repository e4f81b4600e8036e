// A new game from the settings panel: confirmed, the old save is kept as a dated copy in the
// data folder and the game starts over as on a first run; cancelled or without a place for the
// copy, nothing changes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "game/core/NewGame.h"
#include "game/core/UIManager.h"
#include "game/ui/DeskPaths.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenProbe.h"

namespace fs = std::filesystem;

namespace {

// Plays the new-game flow through a booted game: settings opened, the confirmation raised by click
// or key, then the result read back from the preferences, the scene and the files in a data
// folder. The fixture seeds a save before the game boots, so the flow starts from a game in
// progress. The tests that confirm or cancel choose the data folder just before opening the
// confirmation: the temporary folder when a copy can be written, a path that does not exist when
// it must fail. The last test looks at screenshots of both dialogs instead.
constexpr const char* kPanel = DeskPaths::kSettingsPanel;
constexpr const char* kConfirm = DeskPaths::kNewGame;

class NewGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep folders apart when tests run side by side; clearing
    // the folder first drops anything left by an earlier run that had the same id, which would
    // upset the count of copies.
    dir = fs::temp_directory_path() / ("fd-newgame-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", 12);
    h.prefs().SetInt("weekday", 4);
    h.prefs().SetString("longmoney", "1234567");
    h.prefs().SetString("car", "110000");
    h.Boot();
    h.Advance(0.6f);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Must return void, because a failed ASSERT returns from the enclosing function without a value.
  // That return leaves only this helper: the failure is recorded and the calling test goes on.
  void OpenConfirm() {
    h.ui().OpenSettings();
    h.Advance(0.5f);
    ASSERT_TRUE(h.Click(DeskPaths::kSettingsNewGame));
    h.Advance(0.4f);
    ASSERT_TRUE(Active(kConfirm));
  }
  // An object that cannot be found counts as inactive, so a false result covers both a hidden
  // dialog and one that does not exist.
  static bool Active(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  // rfind with start 0 can match only at the very beginning, which makes it a prefix test. The
  // iterator throws if the folder is missing, so SetUp has to have created it; the order of the
  // paths is unspecified.
  std::vector<fs::path> Backups() const {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().rfind(NewGame::kBackupPrefix, 0) == 0) out.push_back(entry.path());
    return out;
  }
  fs::path dir;
  GameHarness h;
};

TEST_F(NewGameTest, ConfirmedTheOldSaveIsKeptAndTheGameStartsOver) {
  h.engine().dataDir = dir.string();
  OpenConfirm();
  ASSERT_TRUE(h.Click(DeskPaths::kNewGameStart));
  h.Advance(1.0f);
  // The copy, named for the day and time, holds the old progress.
  const auto backups = Backups();
  ASSERT_EQ(backups.size(), 1u);
  // The name is worked out again after a second of play, so this holds only while the engine's
  // clock still reads the second at which the copy was made.
  EXPECT_EQ(backups[0].filename().string(), NewGame::BackupName(h.engine().clock().NowUtcSeconds()));
  // The date in the sample does not matter, only its 28 characters: a month, day or hour written
  // without its leading zero would come out shorter.
  EXPECT_EQ(backups[0].filename().string().size(), std::string("prefs-2025-01-01-000000.json").size());
  std::ifstream in(backups[0]);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("1234567"), std::string::npos);
  EXPECT_NE(text.str().find("\"level\""), std::string::npos);
  EXPECT_EQ(NewGame::LastBackup(), backups[0].string());
  // The save starts over: a first run, at the character choice.
  EXPECT_FALSE(h.prefs().HasKey("longmoney"));
  // The new game may store a car of its own, so the check is that the old value is gone, not that
  // the key is missing.
  EXPECT_NE(h.prefs().GetString("car"), "110000");
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::ChooseCharacter));
  EXPECT_EQ(h.ui().level, 1);
  EXPECT_NE(h.ui().longMoney, 1234567);
}

TEST_F(NewGameTest, FromTheKeyboardNAsksAndEnterConfirms) {
  h.engine().dataDir = dir.string();
  // Down and up go into separate frames, so that every call is a complete press and a second N is
  // not taken for the first one still held.
  auto key = [&](engine::KeyCode k) {
    h.engine().input().QueueKeyDown(k);
    h.Frames(1);
    h.engine().input().QueueKeyUp(k);
    h.Frames(1);
  };
  key(engine::KeyCode::N);
  ASSERT_TRUE(Active(kConfirm));
  key(engine::KeyCode::N);
  EXPECT_FALSE(Active(kConfirm)) << "N again closes it";
  EXPECT_EQ(h.ui().level, 12);
  key(engine::KeyCode::N);
  ASSERT_TRUE(Active(kConfirm));
  key(engine::KeyCode::Return);
  h.Advance(1.0f);
  EXPECT_EQ(Backups().size(), 1u);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::ChooseCharacter));
}

TEST_F(NewGameTest, CancelledNothingChanges) {
  h.engine().dataDir = dir.string();
  OpenConfirm();
  ASSERT_TRUE(h.Click(DeskPaths::kNewGameKeep));
  h.Advance(0.5f);
  EXPECT_FALSE(Active(kConfirm));
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(h.ui().level, 12);
  EXPECT_EQ(h.prefs().GetString("longmoney"), "1234567");
}

TEST_F(NewGameTest, WithoutAPlaceForTheCopyTheGameGoesOnAndSaysSo) {
  // Two levels of this path do not exist. The refusal checked below therefore also shows that
  // starting a new game does not create the data folder itself.
  h.engine().dataDir = (dir / "missing" / "folder").string();
  OpenConfirm();
  ASSERT_TRUE(h.Click(DeskPaths::kNewGameStart));
  h.Advance(0.5f);
  EXPECT_FALSE(Active(kConfirm));
  // An ASSERT, since back() on an empty list is undefined.
  ASSERT_FALSE(h.toasts().empty());
  EXPECT_EQ(h.toasts().back(), "无法备份存档，游戏未重新开始");
  EXPECT_EQ(h.ui().level, 12);
  EXPECT_EQ(h.prefs().GetString("longmoney"), "1234567");
  EXPECT_EQ(h.prefs().GetString("car"), "110000");
  EXPECT_TRUE(h.log().Contains("new game refused"));
}

TEST_F(NewGameTest, ScreenshotsOfTheSettingsAndTheConfirmation) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  h.ui().OpenSettings();
  h.Advance(0.6f);
  ScreenProbe settings = h.Probe("settings_choices");
  ASSERT_TRUE(settings.ok()) << settings.error();
  for (const char* b : {DeskPaths::kSettingsVibration, DeskPaths::kSettingsMusic, DeskPaths::kSettingsPrivacy,
                        DeskPaths::kSettingsAds, DeskPaths::kSettingsNewGame, DeskPaths::kSettingsClose})
    EXPECT_TRUE(settings.ShowsButton(b)) << b;
  EXPECT_TRUE(settings.ShowsPanel(kPanel));
  ASSERT_TRUE(h.Click(DeskPaths::kSettingsNewGame));
  h.Advance(0.6f);
  ScreenProbe confirm = h.Probe("settings_new_game");
  ASSERT_TRUE(confirm.ok()) << confirm.error();
  EXPECT_TRUE(confirm.ShowsPanel(DeskPaths::kNewGamePanel));
  EXPECT_TRUE(confirm.ShowsText(DeskPaths::kNewGameTitle));
  EXPECT_TRUE(confirm.ShowsText(DeskPaths::kNewGameBody));
  EXPECT_TRUE(confirm.ShowsButton(DeskPaths::kNewGameStart));
  EXPECT_TRUE(confirm.ShowsButton(DeskPaths::kNewGameKeep));
}

}  // namespace
