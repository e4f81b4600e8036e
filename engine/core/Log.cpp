#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/SafeOpen.h"

namespace engine {
namespace {

constexpr const char* kConsolePattern = "[%H:%M:%S.%e] [%l] %v";
constexpr const char* kFilePattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";

struct LogState {
  // Guards the logger's sink list; spdlog does not lock it against concurrent changes.
  std::mutex mutex;
  std::atomic<bool> enabled{true};
  std::atomic<int> minLevel{static_cast<int>(LogLevel::Info)};
  std::shared_ptr<spdlog::sinks::sink> consoleSink;
  std::shared_ptr<spdlog::sinks::sink> fileSink;
  std::shared_ptr<spdlog::logger> logger;

  LogState() {
    consoleSink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    consoleSink->set_pattern(kConsolePattern);
    // Not registered with spdlog's global registry, so no name can clash with another logger.
    logger = std::make_shared<spdlog::logger>("fortune-desk", consoleSink);
    // Lets everything through so that WouldWrite alone decides; spdlog's default level of info
    // would drop trace and debug lines.
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::warn);
  }
};

// Never destroyed: objects torn down during static destruction may still log.
LogState& State() {
  static LogState* state = new LogState();
  return *state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
      return spdlog::level::trace;
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warn:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::err;
}

// Keeps the folder and extension: `logs/game.log` becomes `logs/game-prev.log`.
std::filesystem::path PreviousLogPath(const std::filesystem::path& path) {
  std::filesystem::path prev = path;
  prev.replace_filename(path.stem().string() + "-prev" + path.extension().string());
  return prev;
}

// Writes to one file, each line straight to the descriptor; when the next line would take it
// past its size, the file is moved to the "-prev" name (replacing the previous run's log) and a
// new one is started. The file is opened as a regular file only (never through a symlink,
// never a FIFO or device). A failed write (a full disk) is remembered, so no message points the
// player to a log that does not hold it.
class CappedFileSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  CappedFileSink(std::filesystem::path path, size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {
    std::string error;
    fd_ = SafeOpen::Open(path_, SafeOpen::Mode::Append, error);
    if (fd_ < 0) throw spdlog::spdlog_ex(error);
  }
  ~CappedFileSink() override {
    if (fd_ >= 0) ::close(fd_);
  }
  bool failed() const { return failed_.load(); }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    if (written_ > 0 && written_ + line.size() > maxBytes_) {
      if (fd_ >= 0) ::close(fd_);
      std::error_code ec;
      std::filesystem::rename(path_, PreviousLogPath(path_), ec);
      std::string error;
      fd_ = SafeOpen::Open(path_, SafeOpen::Mode::Append, error);
      written_ = 0;
    }
    std::string error;
    if (fd_ < 0 || !SafeOpen::WriteAll(fd_, std::string_view(line.data(), line.size()), error)) {
      failed_.store(true);
      return;
    }
    written_ += line.size();
  }
  void flush_() override {}

 private:
  std::filesystem::path path_;
  size_t maxBytes_;
  size_t written_ = 0;
  int fd_ = -1;
  std::atomic<bool> failed_{false};
};

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (!WouldWrite(level)) return;
  // A line quoting a huge value (a 10 MB string from a damaged save) would flood the file.
  std::string cut;
  if (message.size() > kMaxLineBytes) {
    // `message[end]` is the first byte left out. If a three-byte character starts at 4095, byte
    // 4096 is a continuation byte, so `end` moves back to 4095, and a message of 5000 bytes
    // reports 905 more.
    size_t end = kMaxLineBytes;
    while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) --end;  // whole UTF-8
    cut = std::string(message.substr(0, end)) + "... (" + std::to_string(message.size() - end) + " more bytes)";
    // `message` now views `cut`, which is declared outside this block so that it outlives the log
    // call.
    message = cut;
  }
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.logger->log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }
void Log::SetMinLevel(LogLevel level) { State().minLevel = static_cast<int>(level); }
LogLevel Log::MinLevel() { return static_cast<LogLevel>(State().minLevel.load()); }

bool Log::WouldWrite(LogLevel level) {
  const LogState& s = State();
  return s.enabled && static_cast<int>(level) >= s.minLevel;
}

// Needs no lock: the sink stays in the list and only its own level changes, which spdlog keeps as
// an atomic.
void Log::SetConsoleEnabled(bool enabled) {
  State().consoleSink->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

bool Log::OpenFile(const std::filesystem::path& path, size_t maxBytes) {
  // Leaves at most one file sink, and lets the same path be reopened, since its old file is closed
  // before the rename below.
  CloseFile();
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // Must come before the sink is built, because the sink truncates `path` and the previous log
  // would be lost. Errors here are ignored; opening the sink decides success.
  if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, PreviousLogPath(path), ec);

  std::shared_ptr<spdlog::sinks::sink> sink;
  std::string failure;
  try {
    sink = std::make_shared<CappedFileSink>(path, maxBytes);
    sink->set_pattern(kFilePattern);
  } catch (const spdlog::spdlog_ex& e) {
    failure = e.what();
  }
  if (!sink) {
    // Error locks the mutex through Write, so this branch has to stay ahead of the lock below.
    Error("Cannot open the log file " + path.string() + ": " + failure +
          "; logging to the console only. Check that the data folder is writable.");
    return false;
  }
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.fileSink = sink;
  s.logger->sinks().push_back(sink);
  return true;
}

bool Log::FileWritesFailed() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  auto capped = std::dynamic_pointer_cast<CappedFileSink>(s.fileSink);
  return !capped || capped->failed();
}

void Log::CloseFile() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.fileSink) return;
  s.fileSink->flush();
  auto& sinks = s.logger->sinks();
  // Matches by pointer, so the console and capture sinks stay in place.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), s.fileSink), sinks.end());
  s.fileSink.reset();
}

void Log::Flush() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.logger->flush();
}

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
      return "trace";
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warn:
      return "warn";
    case LogLevel::Error:
      return "error";
  }
  return "error";
}

void Log::AttachSink(std::shared_ptr<spdlog::sinks::sink> sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.logger->sinks().push_back(std::move(sink));
}

// Waits for a Write in progress, so once this returns the sink gets no more lines from the log. A
// sink that is not attached is ignored.
void Log::DetachSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  auto& sinks = s.logger->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

}  // namespace engine
