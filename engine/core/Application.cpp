/*
 * Forwards each request to the current engine context and keeps no state of its own; only
 * isPlaying uses the accessor that may return null, so it can be asked with no engine running.
 */
#include "engine/core/Application.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace engine {

void Application::Quit() { Context::Current().quitRequested = true; }

bool Application::OpenURL(const std::string& url) {
  auto& e = Context::Current();
  if (e.openUrl) return e.openUrl(url);
  Log::Info("OpenURL (no browser in this run): " + url);
  return false;
}

const std::string& Application::persistentDataPath() { return Context::Current().dataDir; }

bool Application::isPlaying() { return Context::CurrentOrNull() != nullptr; }

}  // namespace engine
