/*
 * Runs the whole game in a test process without a window or real time: it swaps in-memory prefs, a
 * fixed clock, seeded random numbers and a silent audio device into an Engine, and steps that
 * engine through a HeadlessDriver. Construction also replaces process-wide state such as the
 * publisher, haptics, language and log level, which destruction puts back, so one harness must end
 * before the next begins. Tests store their prefs first, then call Boot, then click, tap and
 * advance frames. Screenshots draw the same engine offscreen where the build has that renderer.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Translations.h"
#include "game/core/UIManager.h"
#include "game/scenes/GameScenes.h"
#include "game/services/HintPanel.h"
#include "game/services/LanguageSwitch.h"
#include "game/services/Publisher.h"

#if __has_include("engine/backend/sdl/Offscreen.h")
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#define FD_HARNESS_HAS_OFFSCREEN 1
#endif

using namespace engine;

namespace {
LogLevel g_previousLevel = LogLevel::Info;
int g_liveHarnesses = 0;

#ifdef FD_HARNESS_HAS_OFFSCREEN
// Opened once per test process and never closed: fonts outlive every harness.
FontLibrary& SharedFonts() {
  static FontLibrary* fonts = new FontLibrary();
  return *fonts;
}
#endif
}  // namespace

GameHarness::GameHarness() { Init(nullptr); }

GameHarness::GameHarness(const std::string& storedPrefs) { Init(&storedPrefs); }

GameHarness::GameHarness(const std::string& storedPrefs, const std::string& backupPrefs) {
  Init(&storedPrefs, &backupPrefs);
}

// Null means that text was not given, which differs from an empty one: a pointer to an empty
// string still stores it and makes the prefs load.
void GameHarness::Init(const std::string* storedPrefs, const std::string* backupPrefs) {
  // Checked before any global is touched: when a constructor throws, the destructor doesn't run,
  // so nothing changed earlier would be restored.
  if (g_liveHarnesses > 0)
    throw std::logic_error("GameHarness: end the previous harness first; the game's single instances are process-wide");
  savedConfig_ = PublisherConfig::Current();
  // Tests read the game's Chinese texts unless one asks for another language (UseLanguage).
  engine::Translations::UseSource();
  // The lambda captures this, so the destructor has to clear the chooser before the harness is
  // gone.
  LanguageSwitch::SetChooser([this](const std::string& language, std::string& error) {
    if (UseLanguage(language)) return true;
    error = "no " + language + " catalogue built";
    return false;
  });
  previousPublisher_ = Publisher::SetCurrent(&publisher_);
  previousHaptics_ = HapticsDevice::SetCurrent(&haptics_);
  if (g_liveHarnesses++ == 0) {
    g_previousLevel = Log::MinLevel();
    // Debug lines are part of what tests read; the console copy would only be noise.
    Log::SetMinLevel(LogLevel::Debug);
    Log::SetConsoleEnabled(false);
  }
  log_ = std::make_unique<LogCapture>();

  engine_ = std::make_unique<Engine>();
  auto backend = std::make_unique<MemoryPrefsBackend>();
  // The raw pointer is taken before ownership moves into the store; backend_, clock_ and audio_
  // are borrowed this way and are not to be used once engine_ is reset.
  backend_ = backend.get();
  if (storedPrefs) backend_->SetStored(*storedPrefs);
  if (backupPrefs) backend_->SetBackup(*backupPrefs);
  auto store = std::make_unique<PrefsStore>(std::move(backend));
  if (storedPrefs || backupPrefs) store->Load();
  engine_->SetPrefs(std::move(store));
  // The fixed seed makes unscripted draws repeat from run to run.
  engine_->SetRandom(std::make_unique<RandomSource>(kSeed));
  auto clock = std::make_unique<FixedClock>();
  clock_ = clock.get();
  engine_->SetClock(std::move(clock));
  auto audio = std::make_unique<NullAudioDevice>();
  audio_ = audio.get();
  engine_->SetAudio(std::move(audio));
#ifdef FD_HARNESS_HAS_OFFSCREEN
  // Texts are measured with the game's font, as in the program, so layouts match what is drawn.
  if (SharedFonts().ok()) engine_->SetTextMeasurer(std::make_unique<SdlTextMeasurer>(SharedFonts()));
#endif
  driver_ = std::make_unique<HeadlessDriver>(*engine_);

  toastConnection_ = HintPanel::Shown().Connect([this](const std::string& s) { toasts_.push_back(s); });
}

GameHarness::~GameHarness() {
  // A scripted draw outside the range the game asked for: either the script is wrong or the
  // game asks the wrong range (a test that needs a raw value scripts RandomSource::Unchecked).
  for (const std::string& line : engine_->random().OutOfRange()) ADD_FAILURE() << line;
  // The driver was built on a reference to the engine, so it goes first; the random source above
  // had to be read while the engine still lived.
  driver_.reset();
  engine_.reset();
  toastConnection_.Disconnect();
  // This event is static and outlives the engine, so listeners left on it would carry over into
  // the next test.
  UIManager::OnRewardComplete.RemoveAllListeners();
  Publisher::SetCurrent(previousPublisher_);
  HapticsDevice::SetCurrent(previousHaptics_);
  PublisherConfig::Current() = savedConfig_;
  LanguageSwitch::SetChooser(nullptr);
  engine::Translations::UseSource();
  log_.reset();
  if (--g_liveHarnesses == 0) {
    Log::SetMinLevel(g_previousLevel);
    Log::SetConsoleEnabled(true);
  }
}

void GameHarness::Boot() {
  RegisterGameScenes();
  SceneManager::LoadSceneNow(0);
  // Scene 0 moves on at its first frame.
  RunUntil([this] { return scene() != 0; }, 5);
}

void GameHarness::Frames(int n) { driver_->Frames(n); }

void GameHarness::Advance(float seconds) { driver_->Advance(seconds); }

// The condition is checked before each frame and once more after the last, so one that already
// holds costs no frame. With frames of 1/60 s, a limit of 2.5/60 s gives 2 + 1 = 3 frames and up
// to 4 checks.
bool GameHarness::RunUntil(const std::function<bool()>& pred, float maxSeconds) {
  const int limit = static_cast<int>(maxSeconds / driver_->frameTime()) + 1;
  for (int i = 0; i < limit; ++i) {
    if (pred()) return true;
    driver_->Frame();
  }
  return pred();
}

bool GameHarness::Click(const std::string& path) { return driver_->Click(path); }

void GameHarness::Tap(Vector2 p) { driver_->Tap(p); }

void GameHarness::Hold(Vector2 p, float seconds) { driver_->Hold(p, seconds); }

int GameHarness::scene() const { return engine_->world().activeScene; }

UIManager& GameHarness::ui() const {
  if (!UIManager::instance) throw std::logic_error("GameHarness::ui: no game controller; call Boot() first");
  return *UIManager::instance;
}

// Nothing stored yet reads as an empty string.
std::string GameHarness::StoredPrefs() const { return backend_->Stored().value_or(std::string()); }

bool GameHarness::ScreenshotsAvailable() {
#ifdef FD_HARNESS_HAS_OFFSCREEN
  return true;
#else
  return false;
#endif
}

engine::FontLibrary* GameHarness::Fonts() {
#ifdef FD_HARNESS_HAS_OFFSCREEN
  return &SharedFonts();
#else
  return nullptr;
#endif
}

bool GameHarness::ScreenshotTo(const std::string& path) {
#ifdef FD_HARNESS_HAS_OFFSCREEN
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return Offscreen::RenderToPng(*engine_, SharedFonts(), kScreenshotWidth, kScreenshotHeight, path);
#else
  Log::Warn("screenshot " + path + " skipped: this build has no offscreen renderer");
  return false;
#endif
}

ScreenProbe GameHarness::ProbeTo(const std::string& path) {
  ScreenProbe probe(*engine_, SharedFonts(), kScreenshotWidth, kScreenshotHeight);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  probe.SavePng(path);
  return probe;
}

// The current language changes only after the catalogue has been read in full; a failed read
// leaves it as it was, fails the test and returns false.
bool GameHarness::UseLanguage(const std::string& language) {
  if (language == engine::Translations::kSource) {
    engine::Translations::UseSource();
    return true;
  }
#ifdef FD_LOCALE_DIR
  engine::Translations::Entries entries;
  std::string error;
  const std::string file = std::string(FD_LOCALE_DIR) + "/" + language + "/LC_MESSAGES/fortune-desk.mo";
  if (!engine::Translations::ReadMo(file, entries, error)) {
    ADD_FAILURE() << error;
    return false;
  }
  engine::Translations::Use(language, std::move(entries));
  return true;
#else
  ADD_FAILURE() << "this build has no message catalogues";
  return false;
#endif
}
