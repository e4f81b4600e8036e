/*
 * Opens files under flags chosen per mode, then checks the descriptor's type before handing it
 * over. WriteFile chains Open, WriteAll and close, and reports the first failure. A descriptor
 * returned by Open is the caller's to close; when a check after opening fails, Open closes it
 * itself.
 */
#include "engine/core/SafeOpen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string KindOf(mode_t m) {
  if (S_ISFIFO(m)) return "a FIFO";
  if (S_ISCHR(m)) return "a character device";
  if (S_ISBLK(m)) return "a block device";
  if (S_ISDIR(m)) return "a folder";
  if (S_ISSOCK(m)) return "a socket";
  if (S_ISLNK(m)) return "a symbolic link";
  return "not a regular file";
}

// Why the open failed, naming what the path is when that is the reason.
std::string Refused(const std::filesystem::path& path, int err) {
  // lstat looks at a link itself, not its target. The open's errno comes in as `err` because this
  // call may overwrite it.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISLNK(st.st_mode)) return path.string() + " is a symbolic link; the game does not write through one";
    return path.string() + " is " + KindOf(st.st_mode) + ", not a regular file";
  }
  return path.string() + ": " + std::strerror(err);
}

}  // namespace

int SafeOpen::Open(const std::filesystem::path& path, Mode mode, std::string& error) {
  // O_NONBLOCK makes a write-only open of a FIFO with no reader fail at once instead of waiting.
  // O_NOFOLLOW covers the last path component only.
  int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_CREAT;
  switch (mode) {
    case Mode::Append:
      flags |= O_WRONLY | O_APPEND;
      break;
    case Mode::Replace:
      flags |= O_WRONLY;  // emptied below, once it is known to be a regular file
      break;
    case Mode::CreateNew:
      flags |= O_WRONLY | O_EXCL;
      break;
    case Mode::LockFile:
      flags |= O_RDWR;
      break;
  }
  int fd = ::open(path.c_str(), flags, 0644);
  // A lock file made by another user (a run as root) may be read but not written: a shared
  // read-only descriptor takes the lock as well.
  if (fd < 0 && mode == Mode::LockFile && (errno == EACCES || errno == EROFS))
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    error = Refused(path, errno);
    return -1;
  }
  struct stat st {};
  // Asking the descriptor, not the path, checks the very file that was opened, even if the name
  // has since been replaced.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = path.string() + " is " + KindOf(st.st_mode) + ", not a regular file";
    ::close(fd);
    return -1;
  }
  if (mode == Mode::Replace && ::ftruncate(fd, 0) != 0) {
    error = path.string() + ": " + std::strerror(errno);
    ::close(fd);
    return -1;
  }
  const int fl = ::fcntl(fd, F_GETFL);
  // Clears one flag and keeps the rest, so O_APPEND survives.
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

bool SafeOpen::WriteAll(int fd, std::string_view data, std::string& error) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? std::strerror(errno) : "nothing more could be written";
      return false;
    }
    // A short write moves the start: 4 of 10 bytes written leaves 6 to send from offset 4.
    done += static_cast<size_t>(n);
  }
  return true;
}

bool SafeOpen::WriteFile(const std::filesystem::path& path, Mode mode, std::string_view data, std::string& error) {
  const int fd = Open(path, mode, error);
  if (fd < 0) return false;
  std::string why;
  bool ok = WriteAll(fd, data, why);
  // close can report a delayed write error. It is used only when WriteAll succeeded, so an earlier
  // reason is kept.
  if (::close(fd) != 0 && ok) {
    why = std::strerror(errno);
    ok = false;
  }
  if (!ok) error = "cannot write " + path.string() + ": " + why;
  return ok;
}

}  // namespace engine
