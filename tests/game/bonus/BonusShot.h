#pragma once
// A rendered frame of a bonus scene at 540 x 960, saved for people to look at and read back
// for pixel checks: the colour of an overlay object's screen rectangle, or whether a colour
// appears inside a region of the screen.
#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameHarness.h"

class BonusShot {
 public:
  // A region in 540 x 960 pixels, top-left origin.
  struct Region {
    int x0, y0, x1, y1;
  };

  explicit BonusShot(GameHarness& h, const std::string& name) : off_(540, 960) {
    off_.Render(h.engine(), Fonts());
#ifdef FD_SCREENSHOT_DIR
    saved_ = off_.SavePng(std::string(FD_SCREENSHOT_DIR) + "/" + name + ".png");
#else
    saved_ = off_.SavePng("screenshots/" + name + ".png");
#endif
  }

  bool ok() const { return off_.ok() && saved_; }
  engine::Color At(int x, int y) const { return off_.PixelColor(x, y); }

  // The screen rectangle of an overlay object (logical pixels halved, y flipped).
  static Region RegionOf(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    if (!go || !go->transform()->AsRect()) return {0, 0, 0, 0};
    engine::Vector3 c[4];
    go->transform()->AsRect()->GetWorldCorners(c);
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {static_cast<int>(minX / 2), static_cast<int>(960 - maxY / 2), static_cast<int>(maxX / 2),
            static_cast<int>(960 - minY / 2)};
  }

  // Share of the region's pixels within `tolerance` (per channel, 0..1) of `color`.
  double Share(Region r, engine::Color color, float tolerance = 0.08f) const {
    int hits = 0, total = 0;
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) {
        engine::Color p = At(x, y);
        ++total;
        if (std::fabs(p.r - color.r) <= tolerance && std::fabs(p.g - color.g) <= tolerance &&
            std::fabs(p.b - color.b) <= tolerance)
          ++hits;
      }
    return total ? static_cast<double>(hits) / total : 0.0;
  }
  double Share(const std::string& path, engine::Color color, float tolerance = 0.08f) const {
    return Share(RegionOf(path), color, tolerance);
  }

 private:
  static engine::FontLibrary& Fonts() {
    static auto* fonts = new engine::FontLibrary();
    return *fonts;
  }
  engine::Offscreen off_;
  bool saved_ = false;
};
