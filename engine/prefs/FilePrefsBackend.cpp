#include "engine/prefs/FilePrefsBackend.h"

#include <string>
#include <utility>

#include "engine/core/UtcClock.h"

namespace engine {
namespace {

std::string Failed(const std::string& what, const std::filesystem::path& path, std::error_code ec) {
  return what + " " + path.string() + " failed: " + ec.message();
}

}  // namespace

FilePrefsBackend::FilePrefsBackend(std::filesystem::path dataDir, std::unique_ptr<FileOps> ops)
    : dataDir_(std::move(dataDir)), ops_(ops ? std::move(ops) : std::make_unique<FileOps>()) {}

std::filesystem::path FilePrefsBackend::CurrentPath() const { return dataDir_ / kFileName; }
std::filesystem::path FilePrefsBackend::BackupPath() const { return dataDir_ / (std::string(kFileName) + ".bak"); }
std::filesystem::path FilePrefsBackend::TempPath() const { return dataDir_ / (std::string(kFileName) + ".tmp"); }

std::string FilePrefsBackend::Describe(Slot slot) const { return PathOf(slot).string(); }

PrefsBackend::ReadResult FilePrefsBackend::Read(Slot slot) {
  ReadResult result;
  std::error_code ec = ops_->ReadFile(PathOf(slot), result.data);
  if (!ec) {
    result.status = ReadResult::Status::Found;
  } else if (ec == std::errc::no_such_file_or_directory) {
    result.status = ReadResult::Status::Missing;
    result.data.clear();
  } else {
    result.status = ReadResult::Status::Failed;
    result.error = ec.message();
    result.data.clear();
  }
  return result;
}

PrefsBackend::Result FilePrefsBackend::Write(std::string_view data) {
  const auto current = CurrentPath();
  const auto backup = BackupPath();
  const auto temp = TempPath();

  if (auto ec = ops_->CreateDirectories(dataDir_))
    return {false, Failed("creating the data folder", dataDir_, ec) + "; nothing was written"};

  if (auto ec = ops_->WriteFileSynced(temp, data)) {
    ops_->Remove(temp);
    return {false, Failed("writing", temp, ec) + "; " + current.string() + " is unchanged"};
  }

  const bool hadCurrent = ops_->Exists(current);
  if (hadCurrent) {
    if (auto ec = ops_->Rename(current, backup)) {
      ops_->Remove(temp);
      return {false, Failed("keeping the backup: renaming", current, ec) + "; " + current.string() + " is unchanged"};
    }
  }

  if (auto ec = ops_->Rename(temp, current)) {
    std::string detail = Failed("renaming", temp, ec);
    ops_->Remove(temp);
    if (!hadCurrent) return {false, detail + "; there was no earlier file"};
    // Put the previous file back; should that fail too, loading finds it as the backup.
    if (auto undo = ops_->Rename(backup, current))
      return {false, detail + "; restoring " + current.string() + " also failed (" + undo.message() +
                         "), the previous file is kept as " + backup.string()};
    return {false, detail + "; " + current.string() + " is unchanged"};
  }

  if (auto ec = ops_->SyncDirectory(dataDir_))
    return {false, Failed("syncing the folder", dataDir_, ec) +
                       "; the new file is in place but may not survive a power cut"};
  return {};
}

PrefsBackend::Result FilePrefsBackend::MoveAside(Slot slot) {
  const auto from = PathOf(slot);
  const std::string base = from.string() + ".corrupt-" + std::to_string(UtcClock::Now());
  std::filesystem::path to = base;
  // Never overwrite an earlier casualty: it may be the only copy of someone's progress.
  for (int n = 2; ops_->Exists(to); ++n) to = base + "-" + std::to_string(n);
  if (auto ec = ops_->Rename(from, to)) return {false, Failed("renaming", from, ec)};
  return {true, to.string()};
}

}  // namespace engine
