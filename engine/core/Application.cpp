#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void Application::Quit() { Engine::Current().quitRequested = true; }

void Application::OpenURL(const std::string& url) {
  auto& e = Engine::Current();
  if (e.openUrl) {
    e.openUrl(url);
  } else {
    Log::Info("OpenURL (no browser in this run): " + url);
  }
}

const std::string& Application::persistentDataPath() { return Engine::Current().dataDir; }

bool Application::isPlaying() { return Engine::CurrentOrNull() != nullptr; }

}  // namespace engine
