#pragma once
// The program's options. Parse turns the arguments into them, or says the program is done:
// --help and --version print and end with 0, a usage mistake prints why and ends with 2.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct CommandLine {
  static constexpr int kUsageError = 2;

  bool headless = false;
  std::optional<int64_t> frames;     // run this many frames of 1/60 s, then quit as the game would
  std::string screenshot;            // PNG of the last frame, written on the way out
  std::string windowShot;            // in the window, F12 writes the expected picture here and holds
  std::string dataDir;               // overrides the XDG data folder
  std::string config;                // overrides the XDG settings file
  std::optional<uint32_t> seed;      // fixes the random source
  std::string language;              // --lang: "zh_CN" or "en", over the settings and the locale
  std::optional<int64_t> autoplay;   // a bot plays this many days on a fresh game (window or headless)
  std::string strategy = "careful";  // the bot's way of playing: careful, greedy or idle
  std::string report;                // CSV of the bot's days
  std::string plot;                  // PNG of cash and net worth against the day

  // `args[0]` is the program name. Returns the exit code when the program should end now.
  static std::optional<int> Parse(const std::vector<std::string>& args, CommandLine& out, std::ostream& stdOut,
                                  std::ostream& stdErr);
};
