#pragma once
// Renders the harness's current frame at 540 x 960, writes it to the screenshots folder for
// people to look at, and answers what colour is drawn at a logical screen point or in the
// middle of a named object, so screenshot tests check what is shown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameHarness.h"

class ScreenPixels {
 public:
  static constexpr int kWidth = 540, kHeight = 960;

  ScreenPixels(GameHarness& h, const std::string& name) : off_(kWidth, kHeight) {
    if (!off_.ok() || !Fonts().ok()) return;
    off_.Render(h.engine(), Fonts());
#ifdef FD_SCREENSHOT_DIR
    off_.SavePng(std::string(FD_SCREENSHOT_DIR) + "/" + name + ".png");
#endif
    ok_ = true;
  }
  bool ok() const { return ok_; }

  // A point of the 1080 x 1920 logical screen (origin bottom left).
  engine::Color At(engine::Vector2 p) const {
    return off_.PixelColor(static_cast<int>(p.x / 2), static_cast<int>((1920 - p.y) / 2));
  }
  // The middle of a UI element's rectangle, or where a 3D object's origin projects, moved by
  // `offset` logical pixels.
  engine::Color AtObject(const std::string& path, engine::Vector2 offset = {}) const {
    return At(ScreenPointOf(path) + offset);
  }

  static engine::Vector2 ScreenPointOf(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {};
    if (auto* rt = go->transform()->AsRect()) {
      engine::Vector3 c[4];
      rt->GetWorldCorners(c);
      return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(go->transform()->position());
    return {s.x, s.y};
  }

  // Each channel within `tolerance` (0..1).
  static bool Near(engine::Color a, engine::Color b, float tolerance = 0.08f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
  }
  static std::string Describe(engine::Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
  }
  // How far apart two colours are, for "this is not the background" checks.
  static float Distance(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
  }

 private:
  // Opened once per test process: fonts outlive every harness.
  static engine::FontLibrary& Fonts() {
    static auto* fonts = new engine::FontLibrary();
    return *fonts;
  }
  engine::Offscreen off_;
  bool ok_ = false;
};
