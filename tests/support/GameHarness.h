#pragma once
// Runs the whole game headless for a test: a fresh engine with an in-memory store, a fixed UTC
// clock, a seeded random source whose next draws can be scripted, a recording publisher,
// recording haptics, the null audio device, the toasts shown and the log.
//
//   GameHarness h;
//   h.prefs().SetInt("firstrun", 1);      // arrange the store before Boot
//   h.random().Script({3, 0.5f});         // the next draws, in order
//   h.Boot();                             // scene 0 runs until the first scene has loaded
//   h.Advance(1.5f); h.Frames(3);         // seconds of 1/60 s frames, or single frames
//   h.Click(PersistentUiPaths::kPlay);           // press and release on the object at that path
//   h.scene();                            // build index of the loaded scene
//   EXPECT_TRUE(h.Probe("shot").Shows(PersistentUiPaths::kPlay));   // what the frame shows there
//
// A restart: keep `h.StoredPrefs()`, end `h`, then `GameHarness next(stored);` starts from what
// the game had flushed. A scripted draw outside the range the game asked of it fails the test
// when the harness ends (script `RandomSource::Unchecked(v)` for a raw value on purpose).
// One harness at a time: the game's single instances are process-wide. An error line the game
// logs (a contained fault is one) fails the test unless it says `fdtest::ExpectErrorLine(...)`.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/FixedClock.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Math.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Signal.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/UIManager.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/PublisherConfig.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/support/LogWatch.h"
#include "tests/support/RecordingHaptics.h"
#include "tests/support/RecordingPublisher.h"
#include "tests/support/ScreenProbe.h"

namespace engine {
class FontLibrary;
}

class GameHarness {
 public:
  static constexpr uint32_t kSeed = 20250101;
  static constexpr int kScreenshotWidth = 540;
  static constexpr int kScreenshotHeight = 960;

  GameHarness();
  // Starts from a stored preference document (as written by a previous run's Save).
  explicit GameHarness(const std::string& storedPrefs);
  // Starts from a current and a backup document, as a start finds them (either may be unreadable).
  GameHarness(const std::string& storedPrefs, const std::string& backupPrefs);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Registers the game's scenes, loads scene 0 and runs until the first scene has loaded.
  void Boot();

  void Frames(int n);
  void Advance(float seconds);
  // Runs frames until pred holds or maxSeconds passed; returns pred's last answer.
  bool RunUntil(const std::function<bool()>& pred, float maxSeconds = 10);
  // Press and release at the centre of the object at `path`; false when it is missing or inactive.
  bool Click(const std::string& path);
  void Tap(engine::Vector2 p);
  void Hold(engine::Vector2 p, float seconds);
  // Build index of the loaded scene.
  int scene() const;
  // Shows the game in `language` ("en", from the build's catalogue) until the harness ends or
  // another is asked for; a harness starts in Chinese. Texts assigned before keep their language.
  bool UseLanguage(const std::string& language);

  // The game controller; throws when there is none.
  UIManager& ui() const;

  engine::Engine& engine() { return *engine_; }
  engine::HeadlessDriver& driver() { return *driver_; }
  engine::PrefsStore& prefs() { return engine_->prefs(); }
  engine::MemoryPrefsBackend& prefsBackend() { return *backend_; }
  // The flushed document, to start the next run from.
  std::string StoredPrefs() const;
  engine::RandomSource& random() { return engine_->random(); }
  engine::FixedClock& clock() { return *clock_; }
  engine::NullAudioDevice& audio() { return *audio_; }
  RecordingPublisher& publisher() { return publisher_; }
  std::vector<AnalyticsEvent>& analytics() { return publisher_.events; }
  RecordingHaptics& haptics() { return haptics_; }
  const std::vector<std::string>& toasts() const { return toasts_; }
  engine::LogCapture& log() { return *log_; }
  // Settings the desktop publisher reads; restored when the harness ends.
  PublisherConfig& config() { return PublisherConfig::Current(); }

  // Renders the current frame at 540 x 960 into FD_SCREENSHOT_DIR/<name>.png; false when the
  // offscreen renderer or the folder is not available.
  bool Screenshot(const std::string& name) {
#ifdef FD_SCREENSHOT_DIR
    return ScreenshotTo(std::string(FD_SCREENSHOT_DIR) + "/" + name + ".png");
#else
    return ScreenshotTo("screenshots/" + name + ".png");
#endif
  }
  bool ScreenshotTo(const std::string& path);
  static bool ScreenshotsAvailable();
  // The fonts every harness measures and draws with; null in a build without the offscreen
  // renderer.
  static engine::FontLibrary* Fonts();

  // Renders the current frame at 540 x 960 to check named objects in it (see ScreenProbe), and
  // writes it as FD_SCREENSHOT_DIR/<name>.png for people to look at.
  ScreenProbe Probe(const std::string& name) {
#ifdef FD_SCREENSHOT_DIR
    return ProbeTo(std::string(FD_SCREENSHOT_DIR) + "/" + name + ".png");
#else
    return ProbeTo("screenshots/" + name + ".png");
#endif
  }
  ScreenProbe ProbeTo(const std::string& path);

 private:
  void Init(const std::string* storedPrefs, const std::string* backupPrefs = nullptr);

  PublisherConfig savedConfig_;
  RecordingPublisher publisher_;
  RecordingHaptics haptics_;
  PublisherServices* previousPublisher_ = nullptr;
  HapticsDevice* previousHaptics_ = nullptr;
  std::vector<std::string> toasts_;
  engine::ScopedConnection toastConnection_;
  std::unique_ptr<engine::LogCapture> log_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessDriver> driver_;
  engine::MemoryPrefsBackend* backend_ = nullptr;
  engine::FixedClock* clock_ = nullptr;
  engine::NullAudioDevice* audio_ = nullptr;
};
