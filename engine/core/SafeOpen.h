#pragma once
// Opening a file for writing that is, and stays, a regular file: never through a symlink at its
// name (O_NOFOLLOW), never blocking on a FIFO or a device (O_NONBLOCK, then a type check), so a
// hostile or mistaken data folder can neither hang the game nor send its writes elsewhere.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class SafeOpen {
 public:
  enum class Mode {
    Append,     // created when missing, written at its end
    Replace,    // created when missing, emptied when present
    CreateNew,  // created; an existing name (a dangling symlink too) is refused
    LockFile,   // read-write, created when missing; read-only when it may not be written
  };

  // The open descriptor (blocking again, close-on-exec), or -1 with `error` saying why in
  // plain words ("... is a FIFO, not a regular file").
  static int Open(const std::filesystem::path& path, Mode mode, std::string& error);
  // Writes all of `data`, retrying short writes; false with `error` on failure.
  static bool WriteAll(int fd, std::string_view data, std::string& error);
  // Open, write, close: false with `error` when any of it failed.
  static bool WriteFile(const std::filesystem::path& path, Mode mode, std::string_view data, std::string& error);
};

}  // namespace engine
