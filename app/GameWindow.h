#pragma once
// The game's window from the settings (size, full screen), for the played game and the window
// autoplay alike; on failure says why on `err` and in the log, and returns null.
#include <memory>
#include <ostream>

#include "engine/backend/sdl/SdlWindow.h"

struct AppSettings;

std::unique_ptr<engine::SdlWindow> OpenGameWindow(const AppSettings& settings, std::ostream& err);
