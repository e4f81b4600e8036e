#pragma once
// The game's window: an SDL window and renderer showing the 1080 x 1920 logical screen
// letterboxed at any window size, and the bridge from SDL events to the engine (mouse as
// pointer 0, keys, typed text, focus and minimise as the application lifecycle).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace engine {

class Engine;
class SdlGamepad;

class SdlWindow {
 public:
  struct Options {
    std::string title = "Fortune Desk";
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    // Forces the software renderer (no GPU, or screenshots that must match offscreen ones).
    bool software = false;
  };

  // What the events of one poll asked of the program beyond the engine's input.
  struct Requests {
    bool quit = false;        // the window was closed (or the process was told to stop)
    bool screenshot = false;  // F12
  };

  // Null, with `error` saying why, when SDL's video or the window cannot be brought up.
  static std::unique_ptr<SdlWindow> Create(const Options& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Maps a window point (SDL's window coordinates, origin top left) to the logical screen
  // (origin bottom left) for a window of windowW x windowH showing the screen letterboxed.
  // A point on the bars gives inside = false and the nearest point of the screen.
  // The window's pixels when it is drawn by SDL's software renderer (the renderer draws into
  // them); null for a GPU renderer.
  SDL_Surface* softwareSurface() const;
  static Vector2 WindowToLogical(int windowW, int windowH, float x, float y, bool& inside);
  // The engine key for an SDL key code; KeyCode::None for keys the game does not use.
  static KeyCode MapKey(int sdlKey);

  // Drains SDL's event queue into `engine`: pointer and key events are queued on its input,
  // text goes to QueueText, focus changes call SendFocus and minimise/restore SendPause.
  Requests Poll(Engine& engine);
  // Clears, draws nothing itself (the scene renderer draws between BeginFrame and Present).
  void BeginFrame();
  void Present();

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // True when presenting waits for the display; otherwise the caller paces frames.
  bool vsync() const { return vsync_; }
  bool minimised() const { return minimised_; }
  // F11: between a window and the desktop's full screen; the letterbox follows the new size.
  void ToggleFullscreen();
  bool fullscreen() const;
  std::string rendererName() const;

 private:
  SdlWindow() = default;
  void Handle(const SDL_Event& e, Engine& engine, Requests& out);
  // The window point under an SDL mouse event, which SDL already scaled to the logical size.
  Vector2 PointerPosition(int eventX, int eventY, bool& inside) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  bool pointerDown_ = false;
  bool focused_ = true;
  bool minimised_ = false;
  std::unique_ptr<SdlGamepad> gamepad_;  // controller events go there
};

}  // namespace engine
