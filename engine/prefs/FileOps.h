#pragma once
// The file-system calls the preference store makes, behind virtuals so tests can make any
// one of them fail. The defaults call POSIX directly.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class FileOps {
 public:
  virtual ~FileOps() = default;

  // Reads the whole file; std::errc::no_such_file_or_directory when there is none.
  virtual std::error_code ReadFile(const std::filesystem::path& path, std::string& out);
  // Creates or truncates the file, writes every byte and fsyncs it before closing.
  virtual std::error_code WriteFileSynced(const std::filesystem::path& path, std::string_view data);
  // Atomically replaces `to` when it exists.
  virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual std::error_code Remove(const std::filesystem::path& path);
  virtual bool Exists(const std::filesystem::path& path);
  // Makes renames inside the folder durable.
  virtual std::error_code SyncDirectory(const std::filesystem::path& dir);
  virtual std::error_code CreateDirectories(const std::filesystem::path& dir);
};

}  // namespace engine
