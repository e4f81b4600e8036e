#pragma once
// The engine log: one process-wide channel written through spdlog to stderr and, once
// opened, to a file in the data folder. Messages are plain text; braces are not format fields.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace spdlog::sinks {
class sink;
}

namespace engine {

enum class LogLevel { Trace, Debug, Info, Warn, Error };

class Log {
 public:
  // Longer messages are cut to this many bytes, with the number of bytes left out.
  static constexpr size_t kMaxLineBytes = 4096;
  // A log file that reaches this size is moved to the "-prev" name and started again, so one
  // long session never fills the disk.
  static constexpr size_t kMaxFileBytes = 8u << 20;

  // Writes one line when the log is enabled and `level` is at least the minimum level.
  // Safe to call from any thread and during static destruction.
  static void Write(LogLevel level, std::string_view message);
  static void Trace(std::string_view message) { Write(LogLevel::Trace, message); }
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warn(std::string_view message) { Write(LogLevel::Warn, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  // The game's master switch: while disabled nothing is written anywhere, errors included.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // Lines below this level are dropped (Info unless set).
  static void SetMinLevel(LogLevel level);
  static LogLevel MinLevel();
  // True when a line at `level` would be written; lets callers skip building costly messages.
  static bool WouldWrite(LogLevel level);
  // Turns the stderr copy on or off (on unless set); the file and captures are unaffected.
  static void SetConsoleEnabled(bool enabled);

  // Starts writing to `path` as well, replacing any file opened before. A log left by the
  // previous run is kept beside it as `<stem>-prev<ext>`. Returns false (and logs why) when
  // the file cannot be created.
  static bool OpenFile(const std::filesystem::path& path, size_t maxBytes = kMaxFileBytes);
  static void CloseFile();
  // True when no log file is open, or a line could not be written to it (a full disk): a
  // message must then not send the player to the log for the details.
  static bool FileWritesFailed();
  // The file is flushed on every Warn and Error line; Flush forces the rest out.
  static void Flush();

  static const char* LevelName(LogLevel level);

 private:
  friend class LogCapture;
  static void AttachSink(std::shared_ptr<spdlog::sinks::sink> sink);
  static void DetachSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
};

}  // namespace engine
