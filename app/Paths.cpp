/*
 * Both folders come from one rule in Resolve; the overloads without arguments only feed it the
 * environment.
 */
#include "app/Paths.h"

#include <cstdlib>

namespace {

// With xdg "/x" the result is /x/fortune-desk; with xdg "x" and home "/h" it is
// /h/.config/fortune-desk for the settings.
std::filesystem::path Resolve(const char* xdg, const char* home, const char* homeRelative) {
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / Paths::kAppFolder;
  if (home && *home && std::filesystem::path(home).is_absolute())
    return std::filesystem::path(home) / homeRelative / Paths::kAppFolder;
  // Callers test for this empty path before using it.
  return {};
}

}  // namespace

std::filesystem::path Paths::ConfigDir(const char* xdgConfigHome, const char* home) {
  return Resolve(xdgConfigHome, home, ".config");
}

std::filesystem::path Paths::DataDir(const char* xdgDataHome, const char* home) {
  return Resolve(xdgDataHome, home, ".local/share");
}

std::filesystem::path Paths::ConfigDir() { return ConfigDir(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")); }

std::filesystem::path Paths::DataDir() { return DataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }
