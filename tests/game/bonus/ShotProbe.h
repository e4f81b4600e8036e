#pragma once
// Reads back a screenshot the harness wrote, to check the colour where a named thing is drawn.
// Points are logical screen pixels (1080 x 1920, origin bottom left), as the game uses them.
#include <SDL2/SDL_image.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameHarness.h"

class ShotProbe {
 public:
  // Renders the current frame into the screenshots folder as `name` and loads it back.
  static std::optional<ShotProbe> Take(GameHarness& h, const std::string& name) {
    if (!h.Screenshot(name)) return std::nullopt;
#ifdef FD_SCREENSHOT_DIR
    const std::string path = std::string(FD_SCREENSHOT_DIR) + "/" + name + ".png";
#else
    const std::string path = "screenshots/" + name + ".png";
#endif
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return std::nullopt;
    return ShotProbe(rgb);
  }

  // The colour drawn at a logical screen point.
  engine::Color At(engine::Vector2 logical) const {
    const float sx = static_cast<float>(surface_->w) / 1080.0f;
    const float sy = static_cast<float>(surface_->h) / 1920.0f;
    const int x = static_cast<int>(logical.x * sx);
    const int y = surface_->h - 1 - static_cast<int>(logical.y * sy);
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return engine::Color::clear();
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return engine::Color::Hex(reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu);
  }
  // The colour where a world point shows through the main camera.
  engine::Color AtWorld(engine::Vector3 world) const { return At(ScreenOf(world)); }
  // The colour at the centre of a UI object's rect.
  engine::Color AtUi(const std::string& path) const {
    engine::GameObject* go = engine::GameObject::Find(path);
    if (!go) return engine::Color::clear();
    return At({go->transform()->position().x, go->transform()->position().y});
  }

  static engine::Vector2 ScreenOf(engine::Vector3 world) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {-1, -1};
    const engine::Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

 private:
  explicit ShotProbe(SDL_Surface* s) : surface_(s, SDL_FreeSurface) {}
  std::shared_ptr<SDL_Surface> surface_;
};
