/*
 * Runs a bot through the game for a requested number of days and reports how it went. Run builds
 * an engine with an in-memory save, a seeded random source and a hand-driven clock, loads the
 * first scene, then steps the bot frame by frame until the days are played, the run is stopped or
 * the bot is stuck. Progress goes to `err` and the summary to `out`; the CSV and the plot follow
 * if asked for. The set-up order matters, since scenes must be registered before one is loaded and
 * later objects use earlier ones.
 */
#include "app/AutoplayRun.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/AppSettings.h"
#include "app/BalancePlot.h"
#include "app/CommandLine.h"
#include "app/FrameTimeLog.h"
#include "app/GameApp.h"
#include "app/GameWindow.h"
#include "app/HeapTrim.h"
#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/OpenAlAudioDevice.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/FixedClock.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PrefsStore.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/AutoplayReport.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/UIManager.h"
#include "game/scenes/GameScenes.h"
#include "game/services/PublisherConfig.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr uint32_t kDefaultSeed = 1;

// "[#####.....]  120/500 days   310 days/s   cash $12.3K", redrawn in place on a terminal.
std::string ProgressLine(size_t done, int64_t total, double seconds, int64_t cash) {
  constexpr int kWidth = 30;
  // For 120 of 500 days, 30 * 120 / 500 = 7.2 is cut to 7 "#" and 23 ".". `done` must not exceed
  // `total`, or the count of dots would go negative.
  const int filled = total > 0 ? static_cast<int>(kWidth * static_cast<double>(done) / static_cast<double>(total)) : 0;
  std::string bar = "[" + std::string(static_cast<size_t>(filled), '#') +
                    std::string(static_cast<size_t>(kWidth - filled), '.') + "]";
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s %5zu/%lld days  %6.0f days/s  cash %s", bar.c_str(), done,
                static_cast<long long>(total), seconds > 0 ? static_cast<double>(done) / seconds : 0.0,
                AbbrevationUtility::Dollars(cash).c_str());
  return buf;
}

bool WriteFile(const std::string& path, const std::string& text, std::string& error) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (f) f << text;
  // The stream buffers its output, so a full disk may show only at the flush; the state is tested
  // after it for that reason. A failed open ends in the same test.
  f.flush();
  if (!f) {
    error = "cannot write " + path + "; check the folder exists and may be written";
    return false;
  }
  return true;
}

}  // namespace

int AutoplayRun::Run(const CommandLine& cl, const AppSettings& settings, std::ostream& out, std::ostream& err,
                     const std::atomic<bool>& stop) {
  AutoplayStrategy strategy{};
  if (!ParseAutoplayStrategy(cl.strategy, strategy)) {
    err << "fortune-desk: unknown strategy '" << cl.strategy << "': use careful, greedy or idle\n";
    return GameApp::kExitSettings;
  }
  // The day count must be set: an empty optional is not checked for here.
  const int64_t total = *cl.autoplay;
  // The game's own log lines would bury the progress; only errors are kept while the bot plays.
  struct LogLevelBack {
    // The initialiser saves the level before the next statement changes it, and the destructor
    // puts it back on whichever return is taken.
    engine::LogLevel level = engine::Log::MinLevel();
    ~LogLevelBack() { engine::Log::SetMinLevel(level); }
  } levelBack;
  engine::Log::SetMinLevel(engine::LogLevel::Error);
  PublisherConfig::Current() = settings.publisher;

  // Declared before the engine, and so destroyed after it, because the engine's text measurer is
  // built on these fonts.
  engine::FontLibrary fonts(settings.fontPath);
  engine::Engine e;
  e.SetPrefs(std::make_unique<engine::PrefsStore>(std::make_unique<engine::MemoryPrefsBackend>()));
  // Without a given seed the default is used, so repeated runs start from the same random
  // sequence.
  e.SetRandom(std::make_unique<engine::RandomSource>(cl.seed.value_or(kDefaultSeed)));
  auto clockOwned = std::make_unique<engine::FixedClock>();
  // The engine takes ownership below; this plain pointer stays behind so the loop can advance the
  // clock, and is good as long as the engine keeps it.
  engine::FixedClock* clock = clockOwned.get();
  e.SetClock(std::move(clockOwned));
  // Reports success without opening anything, so a link the bot presses does not start a browser.
  e.openUrl = [](const std::string&) { return true; };
  if (fonts.ok()) e.SetTextMeasurer(std::make_unique<engine::SdlTextMeasurer>(fonts));

  // Without --headless the run is the window's: every frame is drawn and presented (and heard) as
  // in a played game, only as fast as frames go instead of at the display's pace.
  std::unique_ptr<engine::SdlWindow> window;
  if (!cl.headless) {
    window = OpenGameWindow(settings, err);
    if (!window) return GameApp::kExitFailure;
    std::string error;
    // Sound is optional: if no device opens, the run goes on without it and the message is
    // dropped.
    if (auto device = engine::OpenAlAudioDevice::Open("", error)) e.SetAudio(std::move(device));
  }

  // A headless run's frames are never drawn: what only shows on screen skips its work.
  e.framesSeen = !cl.headless;
  RegisterGameScenes();
  engine::SceneManager::LoadSceneNow(0);
  HeapTrim trim([&window] {
    if (window) window->ReleaseFrameBuffers();
  });
  engine::HeadlessDriver driver(e, kFrame);
  AutoPlayer bot(driver, strategy);

  const bool terminal = isatty(STDERR_FILENO) == 1;
  const auto start = Clock::now();
  auto lastDraw = start;
  size_t lastReported = 0;
  double clockCarry = 0;
  auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  bool stuck = false;
  // A window run is a hundred times slower than a headless one; its progress comes more often.
  const size_t every = window ? 10 : 100;
  FrameTimeLog frameTimes(window ? std::getenv("FD_FRAME_TIMES") : nullptr);
  while (static_cast<int64_t>(bot.days().size()) < total && !stop.load() && !e.quitRequested) {
    frameTimes.Begin();
    // The window's own events still count: closing it ends the run with the days played so far.
    if (window && window->Poll(e).quit) break;
    bot.Frame();
    // While the window is minimised the game keeps stepping; drawing, presenting and trimming are
    // skipped.
    if (window && !window->minimised()) {
      window->DrawFrame(e, fonts);
      window->Present();
      trim.AfterFrame();
    }
    frameTimes.End();
    // The wall clock moves with game time, so the mine and the welcome-back see a steady day.
    clockCarry += kFrame;
    // The clock takes whole seconds, so fractions are carried over. At 1/60 s a frame the sum
    // reaches 1 on the 60th, the clock advances by 1 and the tiny remainder is kept, so rounding
    // does not build up.
    if (clockCarry >= 1) {
      clock->Advance(static_cast<int64_t>(clockCarry));
      clockCarry -= static_cast<int64_t>(clockCarry);
    }
    if (bot.stuckSeconds() > kStuckSeconds) {
      stuck = true;
      break;
    }
    const size_t done = bot.days().size();
    if (terminal) {
      // A terminal line is redrawn at most about five times a second, however fast the frames go.
      if (Clock::now() - lastDraw > std::chrono::milliseconds(200)) {
        lastDraw = Clock::now();
        // The UI manager may not exist in the current scene; the cash is then shown as 0.
        const int64_t cash = UIManager::instance ? UIManager::instance->longMoney : 0;
        err << "\r" << ProgressLine(done, total, seconds(), cash) << std::flush;
      }
    } else if (done / every != lastReported / every) {
      // Reached when a multiple of `every` is crossed: with 10, going from 9 to 10 days changes
      // the quotient from 0 to 1. Output to a file thus gets separate lines instead of redraws.
      const int64_t cash = UIManager::instance ? UIManager::instance->longMoney : 0;
      err << ProgressLine(done, total, seconds(), cash) << "\n";
    }
    lastReported = done;
  }
  // Taken before the reports are made, so writing them does not count in the speed.
  const double elapsed = seconds();
  if (terminal) {
    const int64_t cash = UIManager::instance ? UIManager::instance->longMoney : 0;
    err << "\r" << ProgressLine(bot.days().size(), total, elapsed, cash) << "\n";
  }

  // Printed however the loop ended, so a stopped or stuck run still reports the days it played.
  // Stopping early is not a failure by itself: the code below stays kExitOk unless the bot was
  // stuck or an output could not be written.
  out << AutoplayReport::Summary(strategy, bot.days(), bot.totals(), AutoplayReport::OwnedByKind(), bot.purchases(),
                                 elapsed);
  int code = GameApp::kExitOk;
  if (stuck) {
    err << "fortune-desk: the bot found nothing to press for " << static_cast<int>(kStuckSeconds)
        << " game seconds in scene " << engine::SceneManager::GetActiveSceneName() << " after " << bot.days().size()
        << " days (" << bot.DescribeScreen() << "); the report holds the days played\n";
    code = GameApp::kExitFailure;
  }
  std::string error;
  // A failed CSV does not prevent the plot; both are attempted and either failure sets the exit
  // code.
  if (!cl.report.empty() && !WriteFile(cl.report, AutoplayReport::Csv(bot.days()), error)) {
    err << "fortune-desk: " << error << "\n";
    code = GameApp::kExitFailure;
  }
  if (!cl.plot.empty()) {
    const std::string title = std::string("Fortune Desk 自动游戏 · ") + AutoplayStrategyName(strategy) + " · " +
                              std::to_string(bot.days().size()) + " days";
    // Missing fonts cost the plot its labels but do not change the exit code.
    if (!fonts.ok()) err << "fortune-desk: warning: " << fonts.error() << "; the plot has no labels\n";
    if (!BalancePlot::Write(bot.days(), title, fonts, cl.plot, error)) {
      err << "fortune-desk: the plot: " << error << "\n";
      code = GameApp::kExitFailure;
    }
  }
  return code;
}
