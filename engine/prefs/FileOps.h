#pragma once
// The file-system calls the preference store makes, behind virtuals so tests can make any
// one of them fail. The defaults call POSIX directly.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class FileOps {
 public:
  virtual ~FileOps() = default;

  // Reads the whole file; std::errc::no_such_file_or_directory when there is none. Anything
  // but a regular file (a folder, a FIFO, a device) is refused without blocking, and so is a
  // file longer than `maxBytes` (std::errc::file_too_large).
  virtual std::error_code ReadFile(const std::filesystem::path& path, std::string& out, size_t maxBytes);
  // Creates a new file (never an existing one, never through a symlink), writes every byte and
  // fsyncs it before closing. std::errc::file_exists when the name is taken.
  virtual std::error_code WriteNewFileSynced(const std::filesystem::path& path, std::string_view data);
  // A second name for the file `from`.
  virtual std::error_code Link(const std::filesystem::path& from, const std::filesystem::path& to);
  // Atomically replaces `to` when it exists.
  virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual std::error_code Remove(const std::filesystem::path& path);
  // True for any directory entry, a dangling symlink included.
  virtual bool Exists(const std::filesystem::path& path);
  // Makes renames inside the folder durable.
  virtual std::error_code SyncDirectory(const std::filesystem::path& dir);
  virtual std::error_code CreateDirectories(const std::filesystem::path& dir);
};

}  // namespace engine
