/*
 * Opens the window from the settings and reports the outcome; the caller owns the result.
 */
#include "app/GameWindow.h"

#include <string>

#include "app/AppSettings.h"
#include "engine/core/Log.h"

std::unique_ptr<engine::SdlWindow> OpenGameWindow(const AppSettings& settings, std::ostream& err) {
  std::string error;
  engine::SdlWindow::Options options;
  options.width = settings.WindowWidth();
  options.height = settings.WindowHeight();
  options.fullscreen = settings.fullscreen;
  std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Create(options, error);
  if (!window) {
    err << "fortune-desk: " << error << "\n";
    engine::Log::Error(error);
    return nullptr;
  }
  // The size logged is the one asked for, while the renderer name and vsync are read from the
  // window that was created.
  engine::Log::Info("window " + std::to_string(options.width) + "x" + std::to_string(options.height) + ", " +
                    window->rendererName() + " renderer" + (window->vsync() ? " with vsync" : ""));
  return window;
}
