#pragma once
// The hand-edited settings file (settings.toml): window, font and publisher values.
//
//   [window]     scale (0.25..4, of the 1080 x 1920 screen), fullscreen
//   [font]       path (empty: ask fontconfig)
//   [game]       language ("zh_CN" or "en"; left out: the desktop's)
//   [publisher]  privacy_url, terms_url, more_games_url, channel, project_id,
//                debug_project_ids, ad_seconds (0..60), ads_ready, ads, ad_load_seconds
//
// A file that does not parse, or a value of the wrong type or out of range, is an error whose
// message names the file, the line and the key; the file is never written over. Unknown keys
// are reported as warnings and otherwise ignored.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/PublisherConfig.h"

struct AppSettings {
  static constexpr float kMinScale = 0.25f;
  static constexpr float kMaxScale = 4.0f;
  static constexpr float kMaxAdSeconds = 60.0f;
  // A settings file is a few hundred bytes; anything this large is the wrong file.
  static constexpr size_t kMaxFileBytes = 1u << 20;

  float windowScale = 0.5f;
  bool fullscreen = false;
  std::string fontPath;  // absolute once loaded (a relative path counts from the file's folder)
  std::string language;  // "zh_CN", "en", or empty to follow the desktop's locale
  PublisherConfig publisher;

  enum class Status { Loaded, Missing, Invalid };

  // Reads `path` into `out` (which keeps its defaults for keys the file leaves out). Missing:
  // `out` untouched. Invalid: `error` says what is wrong, where, and how to fix it.
  static Status Load(const std::filesystem::path& path, AppSettings& out, std::string& error,
                     std::vector<std::string>& warnings);
  // The same for text already in memory; `sourceName` is the file named in messages, and
  // relative font paths count from its folder.
  static Status Parse(std::string_view text, const std::filesystem::path& sourceName, AppSettings& out,
                      std::string& error, std::vector<std::string>& warnings);

  // The file written when there is none yet: every key, commented out, at its default.
  static std::string DefaultFileText();
  // Writes DefaultFileText to `path` (creating its folder); never replaces an existing file.
  static bool WriteDefaultFile(const std::filesystem::path& path, std::string& error);

  // Sets `key` in `[table]` of the file at `path` to `value` (TOML text, e.g. "false"), leaving
  // every other line as it was: the key's line, commented out or not, takes the value; else the
  // key is added at the end of its table; else the table is added. A missing file is first the
  // default file. The file is replaced whole (a new file beside it, then a rename), so a failed
  // write leaves the old one. False with `error` when the file cannot be read or written.
  static bool StoreKey(const std::filesystem::path& path, std::string_view table, std::string_view key,
                       std::string_view value, std::string& error);
  // Replaces the file at `path` with `text` (creating its folder): a new file beside it, synced,
  // then renamed over it, so a failed write leaves the old one. False with `error` otherwise.
  static bool ReplaceFile(const std::filesystem::path& path, std::string_view text, std::string& error);

  int WindowWidth() const;
  int WindowHeight() const;
};
