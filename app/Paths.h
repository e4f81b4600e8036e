#pragma once
// Where the program keeps its files, after the XDG base directory rules: settings under
// $XDG_CONFIG_HOME (else ~/.config), the save and log under $XDG_DATA_HOME (else
// ~/.local/share), each in a "fortune-desk" folder. Relative XDG values are ignored, as the
// rules require.
#include <filesystem>
#include <string>

class Paths {
 public:
  static constexpr const char* kAppFolder = "fortune-desk";
  static constexpr const char* kSettingsFile = "settings.toml";
  static constexpr const char* kLogFile = "fortune-desk.log";

  // Pure forms, for tests: null or empty arguments count as unset. Empty result when neither
  // the XDG variable nor HOME gives an absolute path.
  static std::filesystem::path ConfigDir(const char* xdgConfigHome, const char* home);
  static std::filesystem::path DataDir(const char* xdgDataHome, const char* home);

  // From the process environment.
  static std::filesystem::path ConfigDir();
  static std::filesystem::path DataDir();
};
