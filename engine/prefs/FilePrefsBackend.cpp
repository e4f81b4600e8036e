/*
 * Stores each slot's document as a file in one data folder; apart from listing that folder, file
 * access goes through ops_. In a save, WriteUnique puts the bytes in a fresh temporary file,
 * KeepBackup refreshes the backup, and a rename then publishes the new document. The order
 * matters: until that last rename the current file is untouched, so a failing step only has to
 * drop its temporary and report. MoveAside and RemoveStaleTemporaries deal with unusable documents
 * and leftovers.
 */
#include "engine/prefs/FilePrefsBackend.h"

#include <unistd.h>

#include <string>
#include <utility>

#include "engine/core/UtcClock.h"

namespace engine {
namespace {

// RemoveStaleTemporaries finds leftovers by these two prefixes, so changing one would strand files
// written under the old name.
const std::string kTempPrefix = std::string(FilePrefsBackend::kFileName) + ".tmp-";
const std::string kBackupTempPrefix = std::string(FilePrefsBackend::kFileName) + ".bak-tmp-";

std::string Failed(const std::string& what, const std::filesystem::path& path, std::error_code ec) {
  return what + " " + path.string() + " failed: " + ec.message();
}

std::string ReadProblem(std::error_code ec) {
  if (ec == std::errc::is_a_directory) return "it is a folder, not a file";
  if (ec == std::errc::invalid_argument) return "it is not a regular file (a pipe, device or socket)";
  // kMaxBytes is 8 << 20, so shifting it back by 20 makes the message say 8 MB.
  if (ec == std::errc::file_too_large)
    return "it is larger than " + std::to_string(FilePrefsBackend::kMaxBytes >> 20) + " MB, which no save is";
  return ec.message();
}

}  // namespace

FilePrefsBackend::FilePrefsBackend(std::filesystem::path dataDir, std::unique_ptr<FileOps> ops)
    : dataDir_(std::move(dataDir)), ops_(ops ? std::move(ops) : std::make_unique<FileOps>()) {}

std::filesystem::path FilePrefsBackend::CurrentPath() const { return dataDir_ / kFileName; }
std::filesystem::path FilePrefsBackend::BackupPath() const { return dataDir_ / (std::string(kFileName) + ".bak"); }

std::string FilePrefsBackend::Describe(Slot slot) const { return PathOf(slot).string(); }

PrefsBackend::ReadResult FilePrefsBackend::Read(Slot slot) {
  ReadResult result;
  std::error_code ec = ops_->ReadFile(PathOf(slot), result.data, kMaxBytes);
  if (!ec) {
    result.status = ReadResult::Status::Found;
  } else if (ec == std::errc::no_such_file_or_directory) {
    // Absence has its own status, so a caller can tell a first run from a document that exists but
    // could not be read.
    result.status = ReadResult::Status::Missing;
    result.data.clear();
  } else {
    result.status = ReadResult::Status::Failed;
    result.error = ReadProblem(ec);
    result.data.clear();
  }
  return result;
}

std::filesystem::path FilePrefsBackend::WriteUnique(const std::string& prefix, std::string_view data,
                                                    std::error_code& ec) {
  // A taken name is someone else's file (or a planted link): never touch it, pick another.
  // Names start over with each save: a finished save leaves none behind to collide with.
  for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
    std::filesystem::path p = dataDir_ / (prefix + std::to_string(::getpid()) + "-" + std::to_string(attempt));
    ec = ops_->WriteNewFileSynced(p, data);
    if (!ec) return p;
    // A failure such as a full disk can come after the file was created, so the partial file is
    // removed before giving up.
    if (ec != std::errc::file_exists) {
      ops_->Remove(p);
      return {};
    }
  }
  // Every name was taken; ec still holds file_exists from the last attempt, so the caller has an
  // error to go with the empty path.
  return {};
}

// A hard link cannot be made over an existing name, but a rename can replace one. So the link or
// copy first gets a temporary name and is then renamed onto the backup, which keeps the old backup
// until its successor is complete.
std::error_code FilePrefsBackend::KeepBackup(const std::filesystem::path& current,
                                             const std::filesystem::path& backup) {
  std::error_code ec;
  std::filesystem::path link;
  for (int attempt = 1; attempt <= kNameAttempts && link.empty(); ++attempt) {
    std::filesystem::path p =
        dataDir_ / (kBackupTempPrefix + std::to_string(::getpid()) + "-" + std::to_string(attempt));
    ec = ops_->Link(current, p);
    if (!ec)
      link = p;
    else if (ec != std::errc::file_exists)
      break;
  }
  if (link.empty()) {
    // Some file systems have no hard links; a copy serves as well, only slower.
    std::string data;
    if (auto rc = ops_->ReadFile(current, data, kMaxBytes)) return rc;
    link = WriteUnique(kBackupTempPrefix, data, ec);
    // WriteUnique has overwritten ec, so this is the error of the copy, not of the link attempt
    // before it.
    if (link.empty()) return ec;
  }
  if (auto rc = ops_->Rename(link, backup)) {
    ops_->Remove(link);
    return rc;
  }
  return {};
}

PrefsBackend::Result FilePrefsBackend::Write(std::string_view data) {
  const auto current = CurrentPath();
  const auto backup = BackupPath();

  // Never write what the reader would refuse: a save the game cannot load is a lost save.
  if (data.size() > kMaxBytes)
    return {false, "the save would be " + std::to_string(data.size()) + " bytes, more than the " +
                       std::to_string(kMaxBytes) + " the game reads back; " + current.string() + " is unchanged"};

  if (auto ec = ops_->CreateDirectories(dataDir_))
    return {false, Failed("creating the data folder", dataDir_, ec) + "; nothing was written"};

  std::error_code ec;
  const std::filesystem::path temp = WriteUnique(kTempPrefix, data, ec);
  if (temp.empty())
    return {false, Failed("writing a temporary file in", dataDir_, ec) + "; " + current.string() + " is unchanged"};

  if (ops_->Exists(current)) {
    if (auto rc = KeepBackup(current, backup)) {
      ops_->Remove(temp);
      return {false, Failed("keeping the backup " + backup.string() + " of", current, rc) + "; " + current.string() +
                         " is unchanged"};
    }
  }

  if (auto rc = ops_->Rename(temp, current)) {
    ops_->Remove(temp);
    return {false, Failed("renaming", temp, rc) + "; " + current.string() + " is unchanged"};
  }

  // The rename has already happened, so here a failed result does not mean the old document is
  // still in place.
  if (auto rc = ops_->SyncDirectory(dataDir_))
    return {false,
            Failed("syncing the folder", dataDir_, rc) + "; the new file is in place but may not survive a power cut"};
  return {};
}

PrefsBackend::Result FilePrefsBackend::MoveAside(Slot slot) {
  const auto from = PathOf(slot);
  // With the clock at 1700000000 the current file becomes prefs.json.corrupt-1700000000; if that
  // is taken, the suffixes -2, -3 and so on are tried.
  const std::string base = from.string() + ".corrupt-" + std::to_string(UtcClock::Now());
  std::filesystem::path to = base;
  // Never overwrite an earlier casualty: it may be the only copy of someone's progress.
  for (int n = 2; ops_->Exists(to); ++n) to = base + "-" + std::to_string(n);
  if (auto ec = ops_->Rename(from, to)) return {false, Failed("renaming", from, ec)};
  return {true, to.string()};
}

void FilePrefsBackend::RemoveStaleTemporaries() {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dataDir_, ec), end; !ec && it != end; it.increment(ec)) {
    // The match must start at position 0 and stops before the pid, so leftovers of any process
    // qualify, while prefs.json and prefs.json.bak do not.
    const std::string name = it->path().filename().string();
    // unlink removes a symlink itself, never what it points to.
    if (name.rfind(kTempPrefix, 0) == 0 || name.rfind(kBackupTempPrefix, 0) == 0) ops_->Remove(it->path());
  }
}

}  // namespace engine
