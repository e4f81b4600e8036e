#pragma once
// Keeps the preference document as <data dir>/prefs.json, written crash-safely, with the
// previous good file kept as prefs.json.bak.
//
// At every moment of a save a complete prefs.json is on disk: the backup is made as a second
// name (a hard link, or a copy where links are not allowed) of the current file, and only then
// does the new file replace the current one by one atomic rename. A kill at any point leaves
// either the old or the new prefs.json, never only the backup. The temporary files have unique
// names created exclusively, so a planted symlink or a second writer can not redirect a save.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/FileOps.h"
#include "engine/prefs/PrefsBackend.h"

namespace engine {

class FilePrefsBackend : public PrefsBackend {
 public:
  static constexpr const char* kFileName = "prefs.json";
  // No save comes near this; anything larger is not ours.
  static constexpr size_t kMaxBytes = 8u << 20;
  // Temporary names tried before a save gives up; each taken one was planted or left by a crash.
  static constexpr int kNameAttempts = 100;

  // `ops` defaults to the real file system; tests pass one that fails on purpose.
  explicit FilePrefsBackend(std::filesystem::path dataDir, std::unique_ptr<FileOps> ops = nullptr);

  ReadResult Read(Slot slot) override;
  // Writes a new temporary file and fsyncs it, makes prefs.json.bak a second name of the
  // current prefs.json, renames the temporary file over prefs.json and fsyncs the folder. Any
  // failure before the last rename leaves prefs.json as it was.
  Result Write(std::string_view data) override;
  // Renames the file to `<name>.corrupt-<unix time>` (with a counter when that name is taken).
  Result MoveAside(Slot slot) override;
  std::string Describe(Slot slot) const override;

  // Removes temporary files a killed run left behind. Call only while holding the data
  // folder's lock, so no other instance is in the middle of a save.
  void RemoveStaleTemporaries();

  const std::filesystem::path& DataDir() const { return dataDir_; }
  std::filesystem::path CurrentPath() const;
  std::filesystem::path BackupPath() const;

 private:
  std::filesystem::path PathOf(Slot slot) const { return slot == Slot::Current ? CurrentPath() : BackupPath(); }
  // Creates `<prefix><pid>-<n>` holding `data`; returns its path, or empty with `ec` set.
  std::filesystem::path WriteUnique(const std::string& prefix, std::string_view data, std::error_code& ec);
  // Makes the backup a copy of the current file without ever removing the current one.
  std::error_code KeepBackup(const std::filesystem::path& current, const std::filesystem::path& backup);

  std::filesystem::path dataDir_;
  std::unique_ptr<FileOps> ops_;
};

}  // namespace engine
