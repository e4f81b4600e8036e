#pragma once
// A frame without a window: a W x H RGB surface with SDL's software renderer, which needs no
// video subsystem and no display. The 1080 x 1920 logical screen is scaled to fit (letterboxed
// when the aspect differs). Screenshots, tests and benchmarks draw through this.
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class FontLibrary;
class SceneRenderer;

class Offscreen {
 public:
  Offscreen(int width, int height);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  std::string error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }

  // Draws a frame of `engine` (the current context). The scene renderer, and with it the text
  // cache, is kept for the next frame with the same fonts.
  void Render(Engine& engine, FontLibrary& fonts);
  bool SavePng(const std::string& path);
  // The scene renderer of the last Render, null before the first.
  SceneRenderer* scene() const { return scene_.get(); }

  // 0xRRGGBB of a pixel, top-left origin; 0 outside the surface.
  uint32_t Pixel(int x, int y) const;
  Color PixelColor(int x, int y) const;

  static bool RenderToPng(Engine& engine, FontLibrary& fonts, int width, int height, const std::string& path);

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  FontLibrary* sceneFonts_ = nullptr;
  std::string error_;
};

}  // namespace engine
