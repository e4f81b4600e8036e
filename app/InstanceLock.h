#pragma once
// One running game per data folder: a lock file in the folder, held (flock) for the whole run.
// The kernel drops the lock when the process ends in any way, a kill included, so a stale
// file never keeps the game from starting.
#include <filesystem>
#include <string>

class InstanceLock {
 public:
  static constexpr const char* kFileName = "fortune-desk.lock";

  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  enum class Outcome { Locked, AlreadyRunning, Failed };
  // Takes the lock of `dataDir`; `error` says why when it is not Locked.
  Outcome Acquire(const std::filesystem::path& dataDir, std::string& error);

 private:
  int fd_ = -1;
};
