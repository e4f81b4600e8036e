/*
 * Quit only raises a flag for the driver to read; everything here except isPlaying goes through
 * Context::Current, which throws when no context exists.
 */
#include "engine/core/Application.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace engine {

void Application::Quit() { Context::Current().quitRequested = true; }

void Application::OpenURL(const std::string& url) {
  auto& e = Context::Current();
  if (e.openUrl) {
    e.openUrl(url);
  } else {
    Log::Info("OpenURL (no browser in this run): " + url);
  }
}

const std::string& Application::persistentDataPath() { return Context::Current().dataDir; }

bool Application::isPlaying() { return Context::CurrentOrNull() != nullptr; }

}  // namespace engine
