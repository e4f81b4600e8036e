// Fuzzes the settings reader: any bytes as settings.toml. It either reads the file or names
// what is wrong, in a message of bounded size.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  AppSettings settings;
  std::string error;
  std::vector<std::string> warnings;
  const AppSettings::Status status = AppSettings::Parse(text, "/fuzz/settings.toml", settings, error, warnings);
  if (status == AppSettings::Status::Invalid && error.empty()) std::abort();
  if (status == AppSettings::Status::Loaded &&
      (settings.windowScale < AppSettings::kMinScale || settings.windowScale > AppSettings::kMaxScale))
    std::abort();
  // Each problem is one line naming the file; a line never carries the whole input.
  if (error.size() > 64 * 1024 + 400 * (1 + std::count(error.begin(), error.end(), '\n'))) std::abort();
  return 0;
}
