// The files the game writes (analytics, screenshot, settings, lock) when what sits at their
// names is hostile or mistaken: a FIFO, a symlink, a lock file left by a run as root. The game
// never hangs, never writes through, says so once, and plays on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameApp.h"
#include "app/InstanceLock.h"
#include "engine/Engine.h"
#include "tests/app/TempDir.h"
#include "tests/support/LogWatch.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code;
  std::string out, err;
};

// Runs the game headless; a run that hangs fails the test instead of the suite.
Outcome RunApp(std::vector<std::string> args) {
  args.insert(args.begin(), "fortune-desk");
  auto run = std::async(std::launch::async, [args] {
    std::ostringstream out, err;
    int code = GameApp::Run(args, out, err);
    return Outcome{code, out.str(), err.str()};
  });
  if (run.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    GameApp::RequestStop();
    ADD_FAILURE() << "the run hung";
  }
  return run.get();
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = dir.Write("settings.toml", "[window]\nscale = 0.5\n");
    fs::create_directories(data());
  }
  fs::path data() const { return dir / "data"; }
  std::vector<std::string> Headless(std::vector<std::string> more) {
    std::vector<std::string> a{"--headless",      "--frames",   "120",          "--config",
                               settings.string(), "--data-dir", data().string()};
    a.insert(a.end(), more.begin(), more.end());
    return a;
  }
  std::string Log() const { return Read(data() / "fortune-desk.log"); }
  TempDir dir;
  fs::path settings;
};

TEST_F(HostileFiles, AnalyticsAtAFifoNeitherHangsNorRepeatsItsWarning) {
  ASSERT_EQ(::mkfifo((data() / "analytics.jsonl").c_str(), 0644), 0);
  Outcome o = RunApp(Headless({}));
  EXPECT_EQ(o.code, GameApp::kExitOk) << o.err;
  EXPECT_EQ(Count(Log(), "analytics: cannot append"), 1u) << Log();
  EXPECT_NE(Log().find("FIFO"), std::string::npos) << Log();
}

TEST_F(HostileFiles, AnalyticsAtASymlinkIsNotWrittenThrough) {
  const fs::path target = dir.Write("elsewhere", "kept\n");
  fs::create_symlink(target, data() / "analytics.jsonl");
  Outcome o = RunApp(Headless({}));
  EXPECT_EQ(o.code, GameApp::kExitOk) << o.err;
  EXPECT_EQ(Read(target), "kept\n");
  EXPECT_EQ(Count(Log(), "analytics: cannot append"), 1u) << Log();
  EXPECT_NE(Log().find("symbolic link"), std::string::npos) << Log();
}

TEST_F(HostileFiles, AScreenshotAtAFifoFailsAtOnceAndSaysWhy) {
  fdtest::ExpectErrorLine("cannot write the screenshot");
  const fs::path fifo = dir / "shot.png";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  Outcome o = RunApp(Headless({"--screenshot", fifo.string()}));
  EXPECT_EQ(o.code, GameApp::kExitFailure);
  EXPECT_NE(o.err.find("could not be written"), std::string::npos) << o.err;
  EXPECT_NE(Log().find("FIFO"), std::string::npos) << Log();
}

TEST_F(HostileFiles, AScreenshotAtASymlinkIsNotWrittenThrough) {
  fdtest::ExpectErrorLine("cannot write the screenshot");
  const fs::path target = dir.Write("elsewhere.png", "kept");
  fs::create_symlink(target, dir / "shot.png");
  Outcome o = RunApp(Headless({"--screenshot", (dir / "shot.png").string()}));
  EXPECT_EQ(o.code, GameApp::kExitFailure);
  EXPECT_EQ(Read(target), "kept");
  EXPECT_NE(Log().find("symbolic link"), std::string::npos) << Log();
}

// The first start writes a default settings file; a dangling symlink at its name is not
// followed to create the file it points to.
TEST_F(HostileFiles, TheDefaultSettingsAreNotWrittenThroughADanglingSymlink) {
  const fs::path config = dir / "config" / "fortune-desk";
  fs::create_directories(config);
  fs::create_symlink(dir / "planted.toml", config / "settings.toml");
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  Outcome o = RunApp({"--headless", "--frames", "1", "--data-dir", data().string()});
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(o.code, GameApp::kExitOk) << o.err;
  EXPECT_FALSE(fs::exists(dir / "planted.toml"));
  EXPECT_NE(Log().find("symbolic link"), std::string::npos) << Log();
}

// One run as root leaves a lock file its owner may not write; the owner's next start still
// takes the lock (read-only) and a second instance is still refused.
TEST_F(HostileFiles, ALockFileLeftByRootDoesNotLockTheOwnerOut) {
  const fs::path lock = data() / InstanceLock::kFileName;
  std::ofstream(lock) << "";
  ::chmod(dir.path().c_str(), 0755);
  ::chmod(data().c_str(), 0755);
  auto acquire = [&]() -> int {
    InstanceLock first, second;
    std::string error;
    if (first.Acquire(data(), error) != InstanceLock::Outcome::Locked) return 1;
    if (second.Acquire(data(), error) != InstanceLock::Outcome::AlreadyRunning) return 2;
    return 0;
  };
  if (::geteuid() != 0) {
    ::chmod(lock.c_str(), 0444);
    EXPECT_EQ(acquire(), 0);
    return;
  }
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    ::_exit(acquire());
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not locked, 2: a second instance was let in, 3: could not drop to nobody";
}

// A full disk (every file write fails: the file size limit of the process is zero): the save
// fails, and so does the log, so the message does not send the player to the log; it says why
// itself. (The limit is 0 bytes: every write fails with EFBIG, as on a disk with no room.)
TEST_F(HostileFiles, OnAFullDiskTheExitMessageSaysWhyWithoutPointingToAnEmptyLog) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit full { 0, 0 };
    if (::setrlimit(RLIMIT_FSIZE, &full) != 0) ::_exit(3);
    std::ostringstream out, err;
    const int code = GameApp::Run(
        {"fortune-desk", "--headless", "--frames", "5", "--config", settings.string(), "--data-dir", data().string()},
        out, err);
    const std::string text = std::to_string(code) + "\n" + err.str();
    (void)!::write(pipeFds[1], text.data(), text.size());  // a pipe has no size limit
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(got.substr(0, 2), "1\n") << got;
  EXPECT_NE(got.find("could not be saved"), std::string::npos) << got;
  EXPECT_NE(got.find("Could not save preferences"), std::string::npos) << got;
  EXPECT_EQ(got.find("see "), std::string::npos) << got;
}

// A program stuck waiting on a file (planted: a frame opens a FIFO that nobody reads, which
// blocks): a stop still ends it, at once on a second stop and within the grace on the first.
struct StopCase {
  const char* name;
  int stops;
  int withinSeconds;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopWhileWaiting : public HostileFiles, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopWhileWaiting, EndsTheProgram) {
  const fs::path fifo = dir / "stuck";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    GameApp::AfterStepForTests() = [fifo](engine::Engine&) {
      const int fd = ::open(fifo.c_str(), O_WRONLY);  // blocks: no reader ever comes
      if (fd >= 0) ::close(fd);
    };
    std::ostringstream out, err;
    ::_exit(GameApp::Run({"fortune-desk", "--headless", "--frames", "1000000", "--config", settings.string(),
                          "--data-dir", data().string()},
                         out, err));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "the program ended before the stop, status " << status;
  for (int i = 0; i < GetParam().stops; ++i) {
    ::kill(pid, SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(GetParam().withinSeconds);
  pid_t done = 0;
  while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (done == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
  EXPECT_EQ(done, pid) << "the program was still running " << GetParam().withinSeconds << " s after the stop";
}

INSTANTIATE_TEST_SUITE_P(Stops, StopWhileWaiting,
                         ::testing::Values(StopCase{"SecondStopAtOnce", 2, 3},
                                           StopCase{"FirstStopWithinTheGrace", 1, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
