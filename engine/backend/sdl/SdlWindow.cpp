#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/SdlGamepad.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

// A DRM render node is the sign of a GPU. Without one, SDL's GL renderer would run on a software
// GL (llvmpipe) at about six times the memory of SDL's own software renderer.
bool HasGpu() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

// SDL_RENDER_DRIVER naming a GPU driver asks for it even where no render node shows.
bool GpuDriverAsked() {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return hint && *hint && SDL_strcasecmp(hint, "software") != 0;
}

// The index of SDL's software renderer, so that asking for it is not overridden by the hint.
int SoftwareDriverIndex() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && SDL_strcmp(info.name, "software") == 0) return i;
  }
  return -1;
}

// A frame not presented for this long is presented again anyway, in case the window lost its
// pixels without telling us.
constexpr uint64_t kPresentAtLeastEveryMs = 1000;
// More rectangles than this drawn again since the last present are sent as one whole frame.
constexpr size_t kMostChangedRects = 64;

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const Options& options, std::string& error) {
  bool software = options.software || (!HasGpu() && !GpuDriverAsked());
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Keep the compositor on: a game window must not switch the desktop's effects off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + "); try --headless";
    return nullptr;
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  // Without a display SDL falls back to drivers that draw nowhere; a window nobody can see is no
  // use, unless SDL_VIDEODRIVER asked for one on purpose (tests do).
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY); try --headless";
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, options.width), std::max(1, options.height), flags);
  if (!w->window_) {
    error = std::string("cannot create the window: ") + SDL_GetError();
    return nullptr;
  }
  if (!software)
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, SoftwareDriverIndex(), SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  // The software renderer may report vsync without waiting for anything; only a GPU's counts.
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
    w->vsync_ = (info.flags & SDL_RENDERER_ACCELERATED) && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_NONE);
  SDL_StartTextInput();
  w->gamepad_ = std::make_unique<SdlGamepad>();
  return w;
}

SdlWindow::~SdlWindow() {
  frame_.reset();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlWindow::rendererName() const {
  SDL_RendererInfo info{};
  return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

SDL_Rect SdlWindow::Letterbox(int outW, int outH) {
  if (outW <= 0 || outH <= 0) return {0, 0, 0, 0};
  const double lw = Screen::kWidth, lh = Screen::kHeight;
  double scale = std::min(outW / lw, outH / lh);
  int w = std::clamp(static_cast<int>(std::lround(lw * scale)), 1, outW);
  int h = std::clamp(static_cast<int>(std::lround(lh * scale)), 1, outH);
  return {(outW - w) / 2, (outH - h) / 2, w, h};
}

Vector2 SdlWindow::WindowToLogical(int windowW, int windowH, float x, float y, bool& inside) {
  const float lw = static_cast<float>(Screen::kWidth);
  const float lh = static_cast<float>(Screen::kHeight);
  if (windowW <= 0 || windowH <= 0) {
    inside = false;
    return {0, 0};
  }
  // The screen keeps its aspect at the largest size that fits; the rest is bars, split evenly.
  float scale = std::min(static_cast<float>(windowW) / lw, static_cast<float>(windowH) / lh);
  float offX = (static_cast<float>(windowW) - lw * scale) / 2;
  float offY = (static_cast<float>(windowH) - lh * scale) / 2;
  float lx = (x - offX) / scale;
  float ly = lh - (y - offY) / scale;
  inside = lx >= 0 && lx <= lw && ly >= 0 && ly <= lh;
  return {std::clamp(lx, 0.0f, lw), std::clamp(ly, 0.0f, lh)};
}

KeyCode SdlWindow::MapKey(int sdlKey) {
  switch (sdlKey) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_F11:
      return KeyCode::F11;
    case SDLK_F12:
      return KeyCode::F12;
    case SDLK_1:
    case SDLK_KP_1:
      return KeyCode::Num1;
    case SDLK_2:
    case SDLK_KP_2:
      return KeyCode::Num2;
    case SDLK_3:
    case SDLK_KP_3:
      return KeyCode::Num3;
    case SDLK_m:
      return KeyCode::M;
    case SDLK_a:
      return KeyCode::A;
    case SDLK_n:
      return KeyCode::N;
    case SDLK_TAB:
      return KeyCode::Tab;
    // "?" is Shift and "/" on most layouts.
    case SDLK_SLASH:
    case SDLK_QUESTION:
      return KeyCode::Question;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    default:
      return KeyCode::None;
  }
}

Vector2 SdlWindow::PointerPosition(int eventX, int eventY, bool& inside) const {
  // The window's renderer has no logical size: mouse events come in window coordinates.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  return WindowToLogical(ww, wh, static_cast<float>(eventX), static_cast<float>(eventY), inside);
}

SdlWindow::Requests SdlWindow::Poll(Engine& engine) {
  Requests out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    out.events = true;
    Handle(e, engine, out);
  }
  return out;
}

void SdlWindow::Handle(const SDL_Event& e, Engine& engine, Requests& out) {
  InputState& input = engine.input();
  bool inside = false;
  switch (e.type) {
    case SDL_QUIT:
      out.quit = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT || pointerDown_) break;
      {
        Vector2 p = PointerPosition(e.button.x, e.button.y, inside);
        // A press on the bars is not a press on the game.
        if (!inside) break;
        pointerDown_ = true;
        input.QueuePointerDown(p);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || !pointerDown_) break;
      // Released anywhere, even off the screen (SDL captures the mouse while a button is held),
      // so a drag never leaves the pointer held.
      pointerDown_ = false;
      input.QueuePointerUp(PointerPosition(e.button.x, e.button.y, inside));
      break;
    case SDL_MOUSEMOTION:
      input.QueuePointerMove(PointerPosition(e.motion.x, e.motion.y, inside));
      // Over the bars beside the screen the pointer hovers nothing (a drag still follows it).
      if (!inside) input.QueuePointerLeave();
      break;
    case SDL_KEYDOWN: {
      KeyCode k = MapKey(e.key.keysym.sym);
      if (k == KeyCode::F12 && !e.key.repeat) out.screenshot = true;
      if (k == KeyCode::F11 && !e.key.repeat) ToggleFullscreen();
      if (k != KeyCode::None && !e.key.repeat) input.QueueKeyDown(k);
      break;
    }
    case SDL_KEYUP: {
      KeyCode k = MapKey(e.key.keysym.sym);
      if (k != KeyCode::None) input.QueueKeyUp(k);
      break;
    }
    case SDL_TEXTINPUT:
      input.QueueText(e.text.text);
      break;
    case SDL_RENDER_TARGETS_RESET:
      needPresent_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      // The device's textures are gone; the frame is uploaded into a new one.
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = nullptr;
      needPresent_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          needPresent_ = true;
          break;
        default:
          break;
      }
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (!focused_) engine.SendFocus(focused_ = true);
          break;
        case SDL_WINDOWEVENT_LEAVE:
          input.QueuePointerLeave();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (focused_) engine.SendFocus(focused_ = false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!minimised_) engine.SendPause(minimised_ = true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
          if (minimised_) engine.SendPause(minimised_ = false);
          break;
        default:
          break;
      }
      break;
    default:
      if (gamepad_) gamepad_->Handle(e, input);
      break;
  }
}

bool SdlWindow::DrawFrame(Engine& engine, FontLibrary& fonts) {
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return false;
  SDL_Rect box = Letterbox(ow, oh);
  if (!frame_ || frame_->width() != box.w || frame_->height() != box.h) {
    // A new size: the old frame's renderer and its caches go first.
    frame_.reset();
    frame_ = std::make_unique<Offscreen>(box.w, box.h);
    if (!frame_->ok()) {
      // Said once a size, not every frame.
      if (failedW_ != box.w || failedH_ != box.h) Log::Error("cannot make the window's frame: " + frame_->error());
      failedW_ = box.w;
      failedH_ = box.h;
      frame_.reset();
      return false;
    }
  }
  frame_->Render(engine, fonts);
  if (frame_->scene()->stats().frameReused) return false;
  // What the window lacks of the frame: the whole of it, or the rectangles drawn again.
  const DrawList& drawn = frame_->scene()->drawList();
  const bool drew = drawn.drewWhole() || !drawn.regionDrawn().empty();
  if (drawn.drewWhole()) {
    changedWhole_ = true;
    changed_.clear();
  } else if (!changedWhole_) {
    changed_.insert(changed_.end(), drawn.regionDrawn().begin(), drawn.regionDrawn().end());
    // Many small pieces cost more to send one by one than the frame at once.
    if (changed_.size() > kMostChangedRects) changedWhole_ = true;
  }
  return drew;
}

bool SdlWindow::Present() {
  if (!frame_) return false;
  const uint64_t now = SDL_GetTicks64();
  const bool whole = needPresent_ || now - lastPresentMs_ >= kPresentAtLeastEveryMs;
  if (!whole && !changedWhole_ && changed_.empty()) return false;
  if (!(software_ ? PresentByBlit(whole || changedWhole_) : PresentByTexture())) return false;
  needPresent_ = false;
  changedWhole_ = false;
  changed_.clear();
  lastPresentMs_ = now;
  return true;
}

bool SdlWindow::PresentByBlit(bool whole) {
  // The software renderer draws into the window's own surface: the frame is blitted there, with
  // no texture to hold a second copy of it.
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (!shown) return false;
  SDL_Surface* s = frame_->surface();
  // The frame fills its letterbox 1:1 once drawn at the output's size; until then (the first
  // present after a resize) it is scaled into it.
  SDL_Rect box = Letterbox(shown->w, shown->h);
  if (!whole && box.w == s->w && box.h == s->h) {
    // Only what was drawn again since the last present: the window surface holds the rest.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    sent_.clear();
    bool ok = true;
    for (const SDL_Rect& r : changed_) {
      SDL_Rect src = r, dst{box.x + r.x, box.y + r.y, r.w, r.h};
      ok = ok && SDL_BlitSurface(s, &src, shown, &dst) == 0;
      sent_.push_back({box.x + r.x, box.y + r.y, r.w, r.h});
    }
    return ok && SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size())) == 0;
  }
  const Uint32 black = SDL_MapRGB(shown->format, 0, 0, 0);
  for (const SDL_Rect& r : Bars(box, shown->w, shown->h)) SDL_FillRect(shown, &r, black);
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  SDL_Rect dst = box;
  bool ok = (box.w == s->w && box.h == s->h ? SDL_BlitSurface(s, nullptr, shown, &dst)
                                            : SDL_BlitScaled(s, nullptr, shown, &dst)) == 0;
  SDL_RenderPresent(renderer_);
  return ok;
}

bool SdlWindow::PresentByTexture() {
  SDL_Surface* s = frame_->surface();
  if (!texture_ || textureW_ != s->w || textureH_ != s->h) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
    textureW_ = texture_ ? s->w : 0;
    textureH_ = texture_ ? s->h : 0;
    uploaded_ = false;
    if (!texture_) {
      if (!textureFailed_) Log::Error(std::string("cannot make the window's frame texture: ") + SDL_GetError());
      textureFailed_ = true;
      return false;
    }
    textureFailed_ = false;
  }
  if (!uploaded_ || changedWhole_ || !changed_.empty()) {
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    if (uploaded_ && !changedWhole_) {
      // Only the rectangles drawn again since the last upload.
      for (const SDL_Rect& r : changed_) {
        const auto* from = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(r.y) * s->pitch + r.x * 4;
        uploaded_ = uploaded_ && SDL_UpdateTexture(texture_, &r, from, s->pitch) == 0;
      }
    } else {
      uploaded_ = SDL_UpdateTexture(texture_, nullptr, s->pixels, s->pitch) == 0;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  }
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_Rect box = Letterbox(ow, oh);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (const SDL_Rect& r : Bars(box, ow, oh)) SDL_RenderFillRect(renderer_, &r);
  SDL_RenderCopy(renderer_, texture_, nullptr, &box);
  SDL_RenderPresent(renderer_);
  return true;
}

std::vector<SDL_Rect> SdlWindow::Bars(const SDL_Rect& box, int outW, int outH) {
  // Only the bars: the frame covers the rest.
  std::vector<SDL_Rect> bars;
  for (const SDL_Rect& r :
       {SDL_Rect{0, 0, box.x, outH}, SDL_Rect{box.x + box.w, 0, outW - box.x - box.w, outH},
        SDL_Rect{box.x, 0, box.w, box.y}, SDL_Rect{box.x, box.y + box.h, box.w, outH - box.y - box.h}})
    if (r.w > 0 && r.h > 0) bars.push_back(r);
  return bars;
}

bool SdlWindow::WriteExpectedPicture(Engine& engine, FontLibrary& fonts, const std::string& path,
                                     std::string& error) const {
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) {
    error = "the window has no size";
    return false;
  }
  SDL_Rect box = Letterbox(ow, oh);
  Offscreen fresh(box.w, box.h);
  if (!fresh.ok()) {
    error = fresh.error();
    return false;
  }
  fresh.Render(engine, fonts);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGB888);
  if (!out) {
    error = SDL_GetError();
    return false;
  }
  SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
  SDL_SetSurfaceBlendMode(fresh.surface(), SDL_BLENDMODE_NONE);
  bool ok = SDL_BlitSurface(fresh.surface(), nullptr, out, &box) == 0 && IMG_SavePNG(out, path.c_str()) == 0;
  if (!ok) error = std::string("cannot write ") + path + ": " + SDL_GetError();
  SDL_FreeSurface(out);
  return ok;
}

void SdlWindow::ReleaseFrameBuffers() {
  if (frame_ && frame_->scene()) frame_->scene()->ReleaseBuffers();
}

bool SdlWindow::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::ToggleFullscreen() {
  if (!window_) return;
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
