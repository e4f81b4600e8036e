/*
 * Draws engine frames into a memory surface and reads them back as pixels or a PNG. The
 * constructor makes the surface and then a software renderer on top of it; if either step fails,
 * the renderer stays null and the error text says why. Rendering creates the scene renderer on
 * demand, and the pixel readers then look straight at the surface memory.
 */
#include "engine/backend/sdl/Offscreen.h"

#include <SDL2/SDL_image.h>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

Offscreen::Offscreen(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) {
    error_ = "offscreen size must be positive, got " + std::to_string(width) + "x" + std::to_string(height);
    return;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface_) {
    error_ = std::string("cannot create a ") + std::to_string(width) + "x" + std::to_string(height) +
             " surface: " + SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = std::string("cannot create a software renderer: ") + SDL_GetError();
    return;
  }
  SDL_RenderSetLogicalSize(renderer_, Screen::kWidth, Screen::kHeight);
}

Offscreen::~Offscreen() {
  scene_.reset();  // its textures belong to the renderer
  // The software renderer draws into the surface, so it has to go first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::Render(Engine& engine, FontLibrary& fonts) {
  if (!renderer_) return;
  // Fonts are compared by address; a different library replaces the scene renderer and its caches.
  if (!scene_ || sceneFonts_ != &fonts) {
    scene_ = std::make_unique<SceneRenderer>(renderer_, fonts);
    scene_->SetDirectSurface(surface_);
    sceneFonts_ = &fonts;
  }
  scene_->Render(engine);
  // SDL may queue draw commands; flushing puts them into the surface before Pixel or SavePng reads
  // it.
  SDL_RenderFlush(renderer_);
}

bool Offscreen::SavePng(const std::string& path) {
  if (!surface_) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    error_ = "cannot write " + path + ": " + IMG_GetError();
    Log::Error(error_);
    return false;
  }
  return true;
}

uint32_t Offscreen::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // Rows are pitch bytes apart, which may be more than 4 * width, so the row is found in bytes
  // before indexing pixels. The mask drops the unused top byte.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
}

Color Offscreen::PixelColor(int x, int y) const {
  uint32_t p = Pixel(x, y);
  return Color::Hex(p);
}

bool Offscreen::RenderToPng(Engine& engine, FontLibrary& fonts, int width, int height, const std::string& path) {
  Offscreen off(width, height);
  if (!off.ok()) {
    // Only a failed setup is logged here, as SavePng logs its own failures.
    Log::Error("Screenshot " + path + " failed: " + off.error());
    return false;
  }
  off.Render(engine, fonts);
  return off.SavePng(path);
}

}  // namespace engine
