/*
 * Collects log lines in a private spdlog sink, attached to the engine log by the constructor and
 * detached by the destructor. Other threads may log during a query, so the reading methods work on
 * a copy taken under the sink's mutex, and two calls in a row can see different lines.
 */
#include "engine/core/LogCapture.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <mutex>

namespace engine {

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<LogLine> Snapshot() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 protected:
  // base_sink already holds `mutex_` here, so locking it again as Snapshot does would deadlock.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // Stores the bare payload, without the time and level prefix of a formatted line, and copies
    // it because the message only views the caller's text.
    lines_.push_back({FromSpdlog(msg.level), std::string(msg.payload.data(), msg.payload.size())});
  }
  void flush_() override {}

 private:
  static LogLevel FromSpdlog(spdlog::level::level_enum level) {
    switch (level) {
      case spdlog::level::trace:
        return LogLevel::Trace;
      case spdlog::level::debug:
        return LogLevel::Debug;
      case spdlog::level::info:
        return LogLevel::Info;
      case spdlog::level::warn:
        return LogLevel::Warn;
      // Takes in spdlog's critical as well as err, since LogLevel has nothing above Error.
      default:
        return LogLevel::Error;
    }
  }
  std::vector<LogLine> lines_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { Log::AttachSink(sink_); }

LogCapture::~LogCapture() { Log::DetachSink(sink_); }

std::vector<LogLine> LogCapture::Lines() const { return sink_->Snapshot(); }

bool LogCapture::Contains(std::string_view text) const {
  auto lines = Lines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

size_t LogCapture::Count(LogLevel level) const {
  auto lines = Lines();
  return static_cast<size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

std::string LogCapture::Text() const {
  std::string out;
  for (const LogLine& l : Lines()) out += std::string(Log::LevelName(l.level)) + ": " + l.text + "\n";
  return out;
}

size_t LogCapture::Size() const { return Lines().size(); }

void LogCapture::Clear() { sink_->Clear(); }

}  // namespace engine
