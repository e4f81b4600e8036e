#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/SafeOpen.h"

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

InstanceLock::Outcome InstanceLock::Acquire(const std::filesystem::path& dataDir, std::string& error) {
  const std::filesystem::path path = dataDir / kFileName;
  // flock needs no write access: a lock file left by a run as another user (root) is opened
  // read-only and locks as well.
  std::string why;
  int fd = engine::SafeOpen::Open(path, engine::SafeOpen::Mode::LockFile, why);
  if (fd < 0) {
    error = "cannot open the lock file: " + why;
    return Outcome::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      error = "the game is already running with the data folder " + dataDir.string() +
              "; close it first, or pass another --data-dir";
      return Outcome::AlreadyRunning;
    }
    error = "cannot lock " + path.string() + ": " + std::strerror(err);
    return Outcome::Failed;
  }
  fd_ = fd;
  return Outcome::Locked;
}
