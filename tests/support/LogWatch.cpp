#include "tests/support/LogWatch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/LogCapture.h"

namespace fdtest {
namespace {

struct Declared {
  std::string text;
  bool required;
  size_t seen = 0;
};

// What the running test logged and declared. Tests and the engine may log from other threads.
struct Watch {
  std::mutex mutex;
  bool running = false;
  std::vector<Declared> declared;
};

Watch& TheWatch() {
  static Watch* watch = new Watch();
  return *watch;
}

void Declare(std::string text, bool required) {
  Watch& w = TheWatch();
  std::lock_guard lock(w.mutex);
  if (!w.running) {
    ADD_FAILURE() << "an error line was declared outside a running test: \"" << text << "\"";
    return;
  }
  w.declared.push_back({std::move(text), required});
}

class LogWatchListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    Watch& w = TheWatch();
    {
      std::lock_guard lock(w.mutex);
      w.running = true;
      w.declared.clear();
    }
    faultsBefore_ = engine::Faults::Count();
    capture_ = std::make_unique<engine::LogCapture>();
  }

  // gtest calls the listeners' OnTestEnd in reverse order, so this runs before the printer and
  // the failures added here show in the test's own result.
  void OnTestEnd(const ::testing::TestInfo&) override {
    const std::vector<engine::LogLine> lines = capture_->Lines();
    capture_.reset();
    const size_t faults = engine::Faults::Count() - faultsBefore_;

    Watch& w = TheWatch();
    std::vector<Declared> declared;
    {
      std::lock_guard lock(w.mutex);
      w.running = false;
      declared.swap(w.declared);
    }
    size_t faultLines = 0;
    for (const engine::LogLine& line : lines) {
      if (line.level != engine::LogLevel::Error) continue;
      if (line.text.rfind("Fault in ", 0) == 0) ++faultLines;
      bool matched = false;
      for (Declared& d : declared) {
        if (line.text.find(d.text) == std::string::npos) continue;
        ++d.seen;
        matched = true;
      }
      if (!matched)
        ADD_FAILURE() << "the test logged an error line it does not expect:\n  " << line.text
                      << "\n(fix the fault, or declare the line with ExpectErrorLine from "
                         "tests/support/LogWatch.h)";
    }
    for (const Declared& d : declared)
      if (d.required && d.seen == 0)
        ADD_FAILURE() << "the test expects an error line containing \"" << d.text << "\" and none was logged";
    // A fault contained while the log was switched off left no line to match: it still fails.
    if (faults > faultLines) {
      bool faultsDeclared = false;
      for (const Declared& d : declared) faultsDeclared |= d.text.rfind("Fault", 0) == 0;
      if (!faultsDeclared) ADD_FAILURE() << (faults - faultLines) << " fault(s) were contained while the log was off";
    }
  }

 private:
  std::unique_ptr<engine::LogCapture> capture_;
  size_t faultsBefore_ = 0;
};

}  // namespace

void ExpectErrorLine(std::string text) { Declare(std::move(text), true); }

void AllowErrorLine(std::string text) { Declare(std::move(text), false); }

void InstallLogWatch() { ::testing::UnitTest::GetInstance()->listeners().Append(new LogWatchListener()); }

}  // namespace fdtest
