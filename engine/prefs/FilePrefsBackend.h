#pragma once
// Keeps the preference document as <data dir>/prefs.json, written crash-safely, with the
// previous good file kept as prefs.json.bak.
#include <filesystem>
#include <memory>

#include "engine/prefs/FileOps.h"
#include "engine/prefs/PrefsBackend.h"

namespace engine {

class FilePrefsBackend : public PrefsBackend {
 public:
  static constexpr const char* kFileName = "prefs.json";

  // `ops` defaults to the real file system; tests pass one that fails on purpose.
  explicit FilePrefsBackend(std::filesystem::path dataDir, std::unique_ptr<FileOps> ops = nullptr);

  ReadResult Read(Slot slot) override;
  // Writes prefs.json.tmp and fsyncs it, renames prefs.json to prefs.json.bak, renames the
  // temporary file over prefs.json and fsyncs the folder. Any failure before the last rename
  // leaves prefs.json as it was (the backup rename is undone).
  Result Write(std::string_view data) override;
  // Renames the file to `<name>.corrupt-<unix time>` (with a counter when that name is taken).
  Result MoveAside(Slot slot) override;
  std::string Describe(Slot slot) const override;

  const std::filesystem::path& DataDir() const { return dataDir_; }
  std::filesystem::path CurrentPath() const;
  std::filesystem::path BackupPath() const;
  std::filesystem::path TempPath() const;

 private:
  std::filesystem::path PathOf(Slot slot) const { return slot == Slot::Current ? CurrentPath() : BackupPath(); }

  std::filesystem::path dataDir_;
  std::unique_ptr<FileOps> ops_;
};

}  // namespace engine
