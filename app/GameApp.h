#pragma once
// The program from the command line to the exit code: reads the settings, prepares the data
// folder (save, log), builds the engine with the desktop's services, boots scene 0 and runs the
// frame loop in a window or headless, until the player closes the window, the game quits, the
// frame budget of --frames is spent, or SIGINT/SIGTERM arrives. Every one of those ends the same
// way: OnApplicationQuit, then the store is flushed to prefs.json.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

class GameApp {
 public:
  static constexpr int kExitOk = 0;
  // The program could not start (no display, no data folder), or the save or screenshot failed.
  static constexpr int kExitFailure = 1;
  static constexpr int kExitSettings = 2;  // bad settings file or command line; nothing was written

  // What main runs. `args[0]` is the program name; messages for the user go to `out` and `err`.
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

  // Asks a running loop to end as a quit at the next frame; safe from a signal handler.
  static void RequestStop();

  // Called in a headless run after each frame's step, before the frame is marked consistent:
  // where tests plant a fault in the middle of a frame. Empty in the game.
  static std::function<void(engine::Engine&)>& AfterStepForTests();
};
