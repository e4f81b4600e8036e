#pragma once
// The game's window: an SDL window and renderer showing the 1080 x 1920 logical screen
// letterboxed at any window size, and the bridge from SDL events to the engine (mouse as
// pointer 0, keys, typed text, focus and minimise as the application lifecycle).
//
// Each frame is drawn by the offscreen renderer into a surface the window owns (`Offscreen` at
// the letterboxed screen's size in output pixels), which nothing else writes, and presented
// through whatever renderer the window has, into the letterbox: blitted into the window surface
// on the software renderer, or a streaming texture updated from the surface when the frame
// changed on a GPU one; of a frame drawn again in part, only the rectangles drawn are blitted and
// sent to the window, or uploaded. A frame equal to the last is not drawn again,
// but the surface still holds it and is presented whenever the window needs it.
#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class Engine;
class FontLibrary;
class Offscreen;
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
    bool events = false;      // any event was handled
  };

  // Null, with `error` saying why, when SDL's video or the window cannot be brought up.
  static std::unique_ptr<SdlWindow> Create(const Options& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Maps a window point (SDL's window coordinates, origin top left) to the logical screen
  // (origin bottom left) for a window of windowW x windowH showing the screen letterboxed.
  // A point on the bars gives inside = false and the nearest point of the screen.
  static Vector2 WindowToLogical(int windowW, int windowH, float x, float y, bool& inside);
  // The engine key for an SDL key code; KeyCode::None for keys the game does not use.
  static KeyCode MapKey(int sdlKey);

  // Drains SDL's event queue into `engine`: pointer and key events are queued on its input,
  // text goes to QueueText, focus changes call SendFocus and minimise/restore SendPause.
  Requests Poll(Engine& engine);
  // Where the screen goes in an output of outW x outH pixels: the largest rectangle of the
  // screen's aspect that fits, in whole pixels, centred; the rest is black bars.
  static SDL_Rect Letterbox(int outW, int outH);

  // Draws the frame of `engine` (the current context) into the window's frame surface, sized to
  // the letterbox of the window's present output. Returns false when it equals the frame the
  // surface holds, which is then not drawn again.
  bool DrawFrame(Engine& engine, FontLibrary& fonts);
  // Shows the frame surface in the window: uploads it if it changed since the last upload, and
  // presents it letterboxed when the window needs it (a new frame, an expose, a resize, shown
  // again), and at least once a second. Returns whether it presented.
  bool Present();
  // The frame surface (null before the first DrawFrame), and the renderer drawing into it.
  const Offscreen* frame() const { return frame_.get(); }
  // Gives back the frame renderer's per-frame buffers (see SceneRenderer::ReleaseBuffers).
  void ReleaseFrameBuffers();
  // Writes to `path` (PNG) what the window should show of this moment: the frame drawn afresh
  // by a new offscreen renderer at the size DrawFrame would use, in its letterbox of the
  // window's output, bars black. False with `error` when it cannot be made or written.
  bool WriteExpectedPicture(Engine& engine, FontLibrary& fonts, const std::string& path, std::string& error) const;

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
  // Present's two ways: a blit into the software renderer's window surface, or an upload of a
  // changed frame into a streaming texture copied into the letterbox.
  // `whole`: the whole window, bars too; else only the rectangles changed since the last present.
  bool PresentByBlit(bool whole);
  bool PresentByTexture();
  // The black bars around `box` in an output of outW x outH.
  static std::vector<SDL_Rect> Bars(const SDL_Rect& box, int outW, int outH);
  // The logical point under an SDL mouse event (window coordinates).
  Vector2 PointerPosition(int eventX, int eventY, bool& inside) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // The frame: drawn by our own renderer into a surface of ours, shown through `texture_`.
  std::unique_ptr<Offscreen> frame_;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  int failedW_ = 0, failedH_ = 0;  // the size a frame could not be made at, last time
  bool textureFailed_ = false;     // and whether its texture could not be made
  bool uploaded_ = false;          // the texture holds the surface's pixels but for changed_
  bool needPresent_ = true;        // the window's pixels may not show the frame at all
  // What the frame surface drew since the last present: all of it, or these rectangles.
  bool changedWhole_ = true;
  std::vector<SDL_Rect> changed_, sent_;
  uint64_t lastPresentMs_ = 0;
  bool vsync_ = false;
  bool software_ = false;  // SDL's software renderer: the window surface is the output
  bool pointerDown_ = false;
  bool focused_ = true;
  bool minimised_ = false;
  std::unique_ptr<SdlGamepad> gamepad_;  // controller events go there
};

}  // namespace engine
