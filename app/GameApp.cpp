#include "app/GameApp.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

#include "app/AppSettings.h"
#include "app/AutoplayRun.h"
#include "app/CommandLine.h"
#include "app/FrameTimeLog.h"
#include "app/GameWindow.h"
#include "app/HeapTrim.h"
#include "app/InstanceLock.h"
#include "app/Language.h"
#include "app/Paths.h"
#include "app/StillPacer.h"
#include "engine/Engine.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/OpenAlAudioDevice.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SafeOpen.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/prefs/FileOps.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/prefs/PrefsStore.h"
#include "game/scenes/GameScenes.h"
#include "game/services/AdsSwitch.h"
#include "game/services/LanguageSwitch.h"
#include "game/services/PublisherConfig.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFixedFrame = 1.0f / 60.0f;
// A stalled frame (window dragged, machine asleep) counts as this much time at most.
constexpr float kMaxFrame = 0.25f;

std::atomic<bool> g_stop{false};
// A stop asks the loop to end; should the program be stuck (a call that blocks on a file), it
// ends anyway this many seconds later, as SIGALRM's default action, and at once on a second stop.
constexpr unsigned kStopGraceSeconds = 10;

extern "C" void OnStopSignal(int sig) {
  if (g_stop.exchange(true)) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  ::alarm(kStopGraceSeconds);
}

// Installs the stop handlers for the run and puts the previous ones back afterwards.
class StopSignals {
 public:
  StopSignals() {
    g_stop.store(false);
    int_ = std::signal(SIGINT, OnStopSignal);
    term_ = std::signal(SIGTERM, OnStopSignal);
  }
  ~StopSignals() {
    ::alarm(0);
    std::signal(SIGINT, int_ == SIG_ERR ? SIG_DFL : int_);
    std::signal(SIGTERM, term_ == SIG_ERR ? SIG_DFL : term_);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  void (*int_)(int) = SIG_DFL;
  void (*term_)(int) = SIG_DFL;
};

bool IsWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

// Hands the page to the desktop's browser without waiting for it; the child is reaped by a
// detached thread so no zombie stays behind.
bool OpenInBrowser(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warn("not opening '" + url + "': only http and https addresses are opened");
    return false;
  }
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    engine::Log::Warn("cannot start xdg-open to show " + url + "; open it in a browser yourself");
    return false;
  }
  engine::Log::Info("opening " + url + " in the browser");
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

fs::path NextScreenshotPath(const fs::path& dataDir) {
  std::string stem = "screenshot-" + Timestamp();
  fs::path p = dataDir / (stem + ".png");
  std::error_code ec;
  for (int i = 2; fs::exists(p, ec); ++i) p = dataDir / (stem + "-" + std::to_string(i) + ".png");
  return p;
}

// The PNG is made in a temporary file of the data folder, checked, and only then copied to
// where it was asked for, so a screenshot reported as written is whole.
bool WriteScreenshot(engine::Engine& e, engine::FontLibrary& fonts, const fs::path& dataDir, const fs::path& path,
                     std::ostream& out) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  const fs::path temp = dataDir / (".screenshot-" + std::to_string(::getpid()) + ".png.tmp");
  std::string png, error;
  bool ok = engine::Offscreen::RenderToPng(e, fonts, engine::Screen::kWidth, engine::Screen::kHeight, temp.string());
  if (ok) {
    ec = engine::FileOps().ReadFile(temp, png, size_t{256} << 20);
    // A whole PNG starts with its signature and ends with the IEND chunk.
    static const std::string kSignature = "\x89PNG\r\n\x1a\n";
    ok = !ec && png.size() > 20 && png.compare(0, kSignature.size(), kSignature) == 0 &&
         png.compare(png.size() - 8, 4, "IEND") == 0;
    if (!ok) error = ec ? ec.message() : "the image came out incomplete";
  } else {
    error = "the image could not be made";
  }
  fs::remove(temp, ec);
  // Only ever a regular file: a FIFO there would hang the game, a symlink send it elsewhere.
  if (ok) ok = engine::SafeOpen::WriteFile(path, engine::SafeOpen::Mode::Replace, png, error);
  if (!ok) {
    engine::Log::Error("cannot write the screenshot " + path.string() + " (" + error +
                       "); check the folder exists, is writable and the disk has space");
    return false;
  }
  engine::Log::Info("screenshot written to " + path.string());
  out << "screenshot: " << path.string() << std::endl;
  return true;
}

struct Session {
  CommandLine cl;
  AppSettings settings;
  fs::path dataDir;
  InstanceLock lock;
  std::ostream& out;
  std::ostream& err;

  int Start();
  void LoopHeadless(engine::Engine& e);
  void LoopWindow(engine::Engine& e, engine::SdlWindow& window, engine::FontLibrary& fonts);
};

// The settings file in force, or a non-zero exit code when it is unusable.
// The settings file in use; empty when there is none to read or write.
fs::path SettingsPath(const CommandLine& cl) {
  if (!cl.config.empty()) return fs::path(cl.config);
  if (Paths::ConfigDir().empty()) return {};
  return Paths::ConfigDir() / Paths::kSettingsFile;
}

std::optional<int> LoadSettings(const CommandLine& cl, AppSettings& settings, std::vector<std::string>& notes,
                                std::ostream& err) {
  fs::path path = SettingsPath(cl);
  if (cl.config.empty() && Paths::ConfigDir().empty()) {
    notes.push_back("neither XDG_CONFIG_HOME nor HOME is set: using the default settings");
    return std::nullopt;
  }
  std::string error;
  std::vector<std::string> warnings;
  switch (AppSettings::Load(path, settings, error, warnings)) {
    case AppSettings::Status::Invalid:
      err << "fortune-desk: the settings file is not usable:\n"
          << error << "\nFix what is named above, or move the file away to start from the defaults.\n";
      return GameApp::kExitSettings;
    case AppSettings::Status::Missing:
      if (!cl.config.empty()) {
        err << "fortune-desk: the settings file " << path.string()
            << " given with --config does not exist; check the path, or leave --config out for the default file\n";
        return GameApp::kExitSettings;
      }
      if (AppSettings::WriteDefaultFile(path, error))
        notes.push_back("wrote a commented default settings file to " + path.string());
      else
        notes.push_back("using the default settings (" + error + ")");
      break;
    case AppSettings::Status::Loaded:
      notes.push_back("settings read from " + path.string());
      break;
  }
  for (const std::string& w : warnings) {
    err << "fortune-desk: warning: " << w << "\n";
    notes.push_back("warning: " + w);
  }
  return std::nullopt;
}

// The language from --lang, the settings and the desktop; the settings panel's switch loads
// another and keeps it in the settings file.
void StartLanguage(const CommandLine& cl, const AppSettings& settings, std::vector<std::string>& notes,
                   std::ostream& err) {
  const std::string language = Language::Resolve(cl.language, settings.language, Language::FromEnvironment());
  const std::vector<fs::path> dirs = Language::CatalogueDirs(Language::Executable());
  std::string error;
  if (Language::Apply(language, dirs, error)) {
    notes.push_back("language: " + language);
  } else {
    err << "fortune-desk: warning: " << error << "\n";
    notes.push_back("warning: " + error);
  }
  const fs::path settingsFile = !cl.config.empty()           ? fs::path(cl.config)
                                : Paths::ConfigDir().empty() ? fs::path()
                                                             : Paths::ConfigDir() / Paths::kSettingsFile;
  LanguageSwitch::SetChooser([dirs, settingsFile](const std::string& chosen, std::string& why) {
    if (!Language::Apply(chosen, dirs, why)) return false;
    if (settingsFile.empty()) return true;
    if (Language::WriteSetting(settingsFile, chosen, why)) return true;
    why = "the language is not kept for the next start: " + why;
    return false;
  });
}

void Session::LoopHeadless(engine::Engine& e) {
  if (cl.frames) {
    for (int64_t i = 0; i < *cl.frames && !e.quitRequested && !g_stop.load(); ++i) {
      e.Step(kFixedFrame);
      if (GameApp::AfterStepForTests()) GameApp::AfterStepForTests()(e);
      e.prefs().MarkConsistent();
    }
    return;
  }
  // Without a frame budget the game runs at its own pace in real time until it quits.
  auto next = Clock::now();
  while (!e.quitRequested && !g_stop.load()) {
    e.Step(kFixedFrame);
    e.prefs().MarkConsistent();
    next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFixedFrame));
    std::this_thread::sleep_until(next);
  }
}

void Session::LoopWindow(engine::Engine& e, engine::SdlWindow& window, engine::FontLibrary& fonts) {
  HeapTrim trim([&window] { window.ReleaseFrameBuffers(); });
  auto last = Clock::now();
  int64_t frames = 0;
  bool held = false;  // --window-shot: the game stands still once its picture is written
  StillPacer pacer;
  FrameTimeLog frameTimes = FrameTimeLog::FromEnvironment();
  while (!g_stop.load()) {
    frameTimes.Begin();
    engine::SdlWindow::Requests r = window.Poll(e);
    if (r.quit) break;
    auto now = Clock::now();
    float dt = cl.frames ? kFixedFrame : std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, kMaxFrame);
    last = now;
    if (!held) {
      e.Step(dt);
      e.prefs().MarkConsistent();
    }
    if (e.quitRequested) break;
    if (r.screenshot && !cl.windowShot.empty()) {
      // F12 writes the picture and holds the game still; the next F12 lets it go on.
      std::string error;
      const std::string temp = cl.windowShot + ".tmp";
      std::error_code ec;
      if (held) {
        held = false;
      } else if (window.WriteExpectedPicture(e, fonts, temp, error) && (fs::rename(temp, cl.windowShot, ec), !ec)) {
        held = true;
        engine::Log::Info("window picture written to " + cl.windowShot + "; holding the game still");
        out << "window picture: " << cl.windowShot << std::endl;
      } else {
        engine::Log::Error("cannot write the window picture " + cl.windowShot + " (" + (ec ? ec.message() : error) +
                           ")");
      }
    } else if (r.screenshot) {
      WriteScreenshot(e, fonts, dataDir, NextScreenshotPath(dataDir), out);
    }
    if (!window.minimised()) {
      if (pacer.ShouldDraw(r.events)) pacer.Drew(window.DrawFrame(e, fonts));
      window.Present();
    }
    trim.AfterFrame();
    frameTimes.End();
    if (cl.frames && ++frames >= *cl.frames) break;
    // Vsync paces the loop where it works; a software window, a minimised one or a frame that
    // needed no present returns at once, and then the loop sleeps out the rest of the frame.
    int fps = e.time().targetFrameRate > 0 ? e.time().targetFrameRate : 60;
    auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    auto spent = Clock::now() - now;
    if (!window.vsync() || window.minimised() || spent < frame * 8 / 10) std::this_thread::sleep_until(now + frame);
  }
}

int Session::Start() {
  std::vector<std::string> notes;
  if (std::optional<int> code = LoadSettings(cl, settings, notes, err)) return *code;
  StartLanguage(cl, settings, notes, err);
  if (cl.autoplay) return AutoplayRun::Run(cl, settings, out, err, g_stop);

  dataDir = cl.dataDir.empty() ? Paths::DataDir() : fs::path(cl.dataDir);
  if (dataDir.empty()) {
    err << "fortune-desk: no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir DIR\n";
    return GameApp::kExitFailure;
  }
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec || !fs::is_directory(dataDir, ec)) {
    err << "fortune-desk: cannot create the data folder " << dataDir.string() << ": " << ec.message()
        << "; pass --data-dir with a folder you may write to\n";
    return GameApp::kExitFailure;
  }
  dataDir = fs::absolute(dataDir, ec).lexically_normal();

  // Before the log: a second instance must not rotate the running one's log away.
  std::string lockError;
  switch (lock.Acquire(dataDir, lockError)) {
    case InstanceLock::Outcome::Locked:
      break;
    case InstanceLock::Outcome::AlreadyRunning:
    case InstanceLock::Outcome::Failed:
      err << "fortune-desk: " << lockError << "\n";
      return GameApp::kExitFailure;
  }

  engine::Log::OpenFile(dataDir / Paths::kLogFile);
  engine::Log::Info(std::string("Fortune Desk ") + FD_VERSION + (cl.headless ? " (headless)" : "") + ", data folder " +
                    dataDir.string());
  for (const std::string& n : notes) engine::Log::Info(n);
  PublisherConfig::Current() = settings.publisher;
  // The settings panel's ads switch is kept in the settings file.
  AdsSwitch::Store() = [path = SettingsPath(cl)](bool on) {
    std::string error;
    if (path.empty())
      engine::Log::Warn("the ads choice is kept for this run only: there is no settings file");
    else if (!AppSettings::StoreKey(path, "publisher", "ads", on ? "true" : "false", error))
      engine::Log::Warn("the ads choice is kept for this run only: " + error);
  };

  // Fonts first: the engine's text measurer uses them until the engine is gone.
  engine::FontLibrary fonts(settings.fontPath);
  if (!fonts.ok()) {
    err << "fortune-desk: warning: " << fonts.error() << "\n";
    engine::Log::Warn(fonts.error());
  }
  engine::Engine e;
  e.dataDir = dataDir.string();
  auto backend = std::make_unique<engine::FilePrefsBackend>(dataDir);
  backend->RemoveStaleTemporaries();
  auto store = std::make_unique<engine::PrefsStore>(std::move(backend));
  store->Load();
  // The player must hear of it, not only the log.
  if (!store->LoadProblem().empty()) err << "fortune-desk: warning: " << store->LoadProblem() << "\n";
  store->MarkConsistent();
  e.SetPrefs(std::move(store));
  if (cl.seed) e.SetRandom(std::make_unique<engine::RandomSource>(*cl.seed));
  if (cl.headless)
    e.openUrl = [](const std::string& url) {
      engine::Log::Info("headless: not opening " + url);
      return false;
    };
  else
    e.openUrl = OpenInBrowser;

  e.SetTextMeasurer(std::make_unique<engine::SdlTextMeasurer>(fonts));

  std::unique_ptr<engine::SdlWindow> window;
  if (!cl.headless) {
    window = OpenGameWindow(settings, err);
    if (!window) return GameApp::kExitFailure;
    std::string error;
    if (auto device = engine::OpenAlAudioDevice::Open("", error)) {
      engine::Log::Info("sound on " + device->deviceName());
      e.SetAudio(std::move(device));
    } else {
      engine::Log::Info("no sound: " + error + "; the game runs silently");
    }
  }

  RegisterGameScenes();
  engine::SceneManager::LoadSceneNow(0);

  try {
    if (window)
      LoopWindow(e, *window, fonts);
    else
      LoopHeadless(e);
  } catch (const std::exception& ex) {
    // Faults inside callbacks are contained by the engine; what reaches here stopped a frame
    // half way. Save what the last whole frame left, which is consistent, and stop.
    engine::Log::Error(std::string("fatal: ") + ex.what() + "; saving the progress of the last whole frame");
    err << "fortune-desk: fatal error: " << ex.what() << "\n";
    if (!e.prefs().SaveConsistent())
      err << "fortune-desk: the progress could not be saved in " << dataDir.string() << "\n";
    return GameApp::kExitFailure;
  }

  bool shot = cl.screenshot.empty() || WriteScreenshot(e, fonts, dataDir, fs::path(cl.screenshot), out);
  e.SendQuit();
  engine::Log::Info("quit after " + std::to_string(e.time().frameCount) + " frames");
  // The store logged why; the player must hear of lost progress on the way out too.
  if (e.prefs().IsDirty()) {
    err << "fortune-desk: the progress could not be saved in " << dataDir.string();
    // The log may sit on the same full disk: only send the player there when it holds the why.
    engine::Log::Flush();
    if (engine::Log::FileWritesFailed())
      err << ": " << e.prefs().LastSaveProblem() << "\n";
    else
      err << "; see " << (dataDir / Paths::kLogFile).string() << "\n";
    return GameApp::kExitFailure;
  }
  if (!shot) err << "fortune-desk: the screenshot " << cl.screenshot << " could not be written\n";
  return shot ? GameApp::kExitOk : GameApp::kExitFailure;
}

}  // namespace

void GameApp::RequestStop() { g_stop.store(true); }

std::function<void(engine::Engine&)>& GameApp::AfterStepForTests() {
  static std::function<void(engine::Engine&)> hook;
  return hook;
}

int GameApp::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CommandLine cl;
  if (std::optional<int> code = CommandLine::Parse(args, cl, out, err)) return *code;
  StopSignals signals;
  int code = kExitFailure;
  try {
    Session session{cl, AppSettings{}, {}, {}, out, err};
    code = session.Start();
  } catch (const std::exception& ex) {
    // Before the loop or after it: nothing half done to save.
    engine::Log::Error(std::string("fatal: ") + ex.what());
    err << "fortune-desk: fatal error: " << ex.what() << "\n";
  }
  engine::Log::Flush();
  engine::Log::CloseFile();
  return code;
}
