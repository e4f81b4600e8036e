#pragma once
// `--autoplay DAYS`: a bot plays a fresh game (an in-memory save, a clock that moves with game
// time, the given seed) through the game's own buttons as fast as the machine allows, shows its
// progress on standard error, prints a summary, and writes the CSV and the plot asked for. The
// player's own save is never touched. With `--headless` nothing is drawn; without it the game
// runs in its window, every frame drawn and presented, frames of 1/60 s stepped as fast as they
// are drawn (how the window's memory over many played days is measured).
#include <atomic>
#include <ostream>

struct AppSettings;
struct CommandLine;

class AutoplayRun {
 public:
  // Game seconds without a new day after which the bot counts as stuck and the run fails.
  static constexpr float kStuckSeconds = 900;

  static int Run(const CommandLine& cl, const AppSettings& settings, std::ostream& out, std::ostream& err,
                 const std::atomic<bool>& stop);
};
