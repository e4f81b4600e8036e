// The log watch every suite's main installs: a test that logs an error line it did not declare
// fails. Each case runs one probe test in a child copy of this program and reads its verdict.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/LogWatch.h"

using namespace engine;

namespace {

// Set only in the child's environment; its presence makes the program register the probes.
constexpr const char* kProbeVariable = "FD_LOG_WATCH_PROBE";

// One scenario for the watch: the body runs as a test in the child, and passes is the verdict
// expected there.
struct Probe {
  const char* name;
  std::function<void()> body;
  bool passes;
};

// Lets GoogleTest show a parameter by its name instead of dumping its bytes.
void PrintTo(const Probe& p, std::ostream* os) { *os << p.name; }

class Thrower : public Behaviour {
 public:
  void Update() override { throw std::runtime_error("probe fault"); }
};

void FaultOnce() {
  Engine eng;
  GameObject::Create("Box")->AddComponent<Thrower>();
  eng.Step(1.0f / 60);
}

// Read by the child to register the probes and by the parent as test parameters. It must stay
// above g_probesRegistered, because objects in one source file are initialised in order.
const std::array<Probe, 8> kProbes = {{
    {"UnexpectedError", [] { Log::Error("disk on fire"); }, false},
    {"ExpectedError",
     [] {
       // A part of the line is enough to match it.
       fdtest::ExpectErrorLine("disk on");
       Log::Error("disk on fire");
     },
     true},
    {"DeclaredAfterTheLine",
     [] {
       // Declaring after the line works too, so the verdict has to wait until the test ends.
       Log::Error("disk on fire");
       fdtest::ExpectErrorLine("on fire");
     },
     true},
    {"ExpectedButNeverLogged", [] { fdtest::ExpectErrorLine("disk on fire"); }, false},
    {"AllowedAndNeverLogged", [] { fdtest::AllowErrorLine("disk on fire"); }, true},
    {"WarningIsNoFailure", [] { Log::Warn("low on cash"); }, true},
    {"ContainedFault", FaultOnce, false},
    {"FaultWhileTheLogIsOff",
     [] {
       // The fault leaves no log line here, yet the test must still fail.
       Log::SetEnabled(false);
       FaultOnce();
       Log::SetEnabled(true);
     },
     false},
}};

// The probes exist only in the child, so a normal run neither lists nor runs them.
[[maybe_unused]] const bool g_probesRegistered = [] {
  // Runs during static initialisation, since tests have to be registered before RUN_ALL_TESTS.
  if (!std::getenv(kProbeVariable)) return false;
  for (const Probe& p : kProbes) {
    const auto body = p.body;
    ::testing::RegisterTest("LogWatchProbe", p.name, nullptr, nullptr, __FILE__, __LINE__,
                            [body]() -> ::testing::Test* {
                              struct Run : ::testing::Test {
                                explicit Run(std::function<void()> b) : b_(std::move(b)) {}
                                void TestBody() override { b_(); }
                                std::function<void()> b_;
                              };
                              // GoogleTest takes ownership and deletes the test after running it.
                              return new Run(body);
                            });
  }
  return true;
}();

class LogWatch : public ::testing::TestWithParam<Probe> {};

TEST_P(LogWatch, DecidesTheTestsVerdict) {
  // On Linux this link names the running program, wherever it was started from.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command =
      std::string(kProbeVariable) + "=1 '" + self + "' --gtest_filter=LogWatchProbe." + GetParam().name + " 2>&1";
  // The filter selects one probe, so the child does not run these cases again and start children
  // of its own.
  FILE* child = ::popen(command.c_str(), "r");
  ASSERT_NE(child, nullptr);
  std::string output;
  std::array<char, 4096> buf;
  while (size_t n = std::fread(buf.data(), 1, buf.size(), child)) output.append(buf.data(), n);
  // Waits for the child, after its output has been read to the end so that it cannot block on a
  // full pipe.
  const int status = ::pclose(child);
  // A child killed by a signal has no exit code to judge.
  ASSERT_TRUE(WIFEXITED(status)) << output;
  // A filter that matches nothing can also exit with 0, so the output must show that the probe
  // ran.
  ASSERT_NE(output.find("1 test from LogWatchProbe"), std::string::npos) << output;
  EXPECT_EQ(WEXITSTATUS(status) == 0, GetParam().passes) << output;
}

INSTANTIATE_TEST_SUITE_P(Probes, LogWatch, ::testing::ValuesIn(kProbes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
