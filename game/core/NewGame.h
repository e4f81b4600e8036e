#pragma once
// A new game from the settings panel: the save as it stands is kept as a dated copy in the data
// folder ("prefs-<date>-<time>.json"), then every stored value is cleared and the game starts
// again from its first scene, as on a first run.
#include <cstdint>
#include <string>

class NewGame {
 public:
  static constexpr const char* kBackupPrefix = "prefs-";
  // The backup's file name for a moment (whole seconds since 1970, shown in local time).
  static std::string BackupName(int64_t utcSeconds);
  // Keeps the backup, clears the save and restarts at the end of this frame. False, with
  // `error` for the player, when the backup cannot be written: then nothing is cleared.
  static bool Start(std::string& error);
  // Where the last backup went (empty before one was made).
  static const std::string& LastBackup();
};
