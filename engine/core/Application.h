#pragma once
// The running application as the game sees it: quitting, opening a web page, the data folder.
// Forwards to the current engine context.
#include <string>

namespace engine {

class Application {
 public:
  static void Quit();
  // False when no browser could be asked to show the page (the game then shows the address).
  static bool OpenURL(const std::string& url);
  static const std::string& persistentDataPath();
  static bool isPlaying();
};

}  // namespace engine
