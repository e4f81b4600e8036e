/*
 * Wraps POSIX file calls so that each failure comes back as a std::error_code instead of an
 * exception or a bare errno. Reads and writes loop until all the data is through, and a small
 * owner class closes descriptors on every return path. Durability takes two calls:
 * WriteNewFileSynced flushes the contents, SyncDirectory the names.
 */
#include "engine/prefs/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {
namespace {

// Must run straight after the failing call, since a later call may change errno. In a return
// statement the code is built before Fd's destructor calls close.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes on scope exit unless released; close errors matter only on the write path.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int Get() const { return fd_; }
  // Hands the descriptor to the caller; the -1 left behind stops the destructor from closing it.
  int Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

}  // namespace

std::error_code FileOps::ReadFile(const std::filesystem::path& path, std::string& out, size_t maxBytes) {
  // O_NONBLOCK so that opening a FIFO does not wait for a writer; it is refused below.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.Get() < 0) return LastError();
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) return LastError();
  if (S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(st.st_mode)) return std::make_error_code(std::errc::invalid_argument);
  if (static_cast<uint64_t>(st.st_size) > maxBytes) return std::make_error_code(std::errc::file_too_large);
  // Earlier failures leave `out` untouched, but a read error below leaves the part read so far, so
  // its contents count only on success.
  out.clear();
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0) {
      // A signal arrived before any byte was read; try again.
      if (errno == EINTR) continue;
      return LastError();
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (out.size() + static_cast<size_t>(n) > maxBytes) {
      out.clear();
      return std::make_error_code(std::errc::file_too_large);
    }
    out.append(buffer, static_cast<size_t>(n));
  }
  return {};
}

std::error_code FileOps::WriteNewFileSynced(const std::filesystem::path& path, std::string_view data) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (fd.Get() < 0) return LastError();
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd.Get(), p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    // write may take fewer bytes than asked: with 10 left and 4 taken, the next round sends the
    // other 6.
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd.Get()) != 0) return LastError();
  // Released first so the destructor does not close the same number twice, while close can still
  // report its error.
  if (::close(fd.Release()) != 0) return LastError();
  return {};
}

std::error_code FileOps::Link(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::link(from.c_str(), to.c_str()) != 0) return LastError();
  return {};
}

std::error_code FileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
  return {};
}

std::error_code FileOps::Remove(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0) return LastError();
  return {};
}

bool FileOps::Exists(const std::filesystem::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::error_code FileOps::SyncDirectory(const std::filesystem::path& dir) {
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) return LastError();
  if (::fsync(fd.Get()) != 0) return LastError();
  return {};
}

std::error_code FileOps::CreateDirectories(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return ec;
}

}  // namespace engine
