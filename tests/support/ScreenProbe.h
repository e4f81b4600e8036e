#pragma once
// Checks what a rendered frame shows where a named object is. The object's screen rectangle
// comes from the scene itself: a UI element's rect through its canvas (an overlay canvas is the
// logical screen, a world canvas goes through the main camera), a world object's renderer bounds
// through the main camera's projection. Then:
//
//   ShowsPanel   an Image: the dominant colour inside its rectangle, trimmed of edges and
//                corners and leaving out the images drawn on it, is the image's colour as drawn
//                (its alpha over whatever is behind it);
//   ShowsButton  a Button: its face passes ShowsPanel, its label's text rectangle lies inside
//                a rectangle that presses the button (its own, or a raycast target's under
//                it) and pixels of the label's colour are drawn there;
//   ShowsText    a Text: pixels of its colour are drawn inside its text rectangle;
//   ShowsWorldObject  a mesh (or the largest mesh under an object without one): its material
//                colour, lit by the scene's lights, is found at its projected centre;
//   Shows        whichever of these fits the object.
//
//   ScreenProbe probe = h.Probe("desk_trade");
//   EXPECT_TRUE(probe.Shows("UI-6/Start/Play"));
//
// Frame pixels have their origin at the top left; object rectangles are clipped to the frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class FontLibrary;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ScreenProbe {
 public:
  static constexpr int kWidth = 540, kHeight = 960;
  // Per channel, on 0..1. A flat fill keeps its colour to a few levels (a world canvas is a
  // scaled texture); glyph cores and lit faces move further (anti-aliasing, light tints).
  static constexpr float kPanelTolerance = 0.04f;
  static constexpr float kTolerance = 0.1f;

  // A rectangle of frame pixels, [x0, x1) x [y0, y1).
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool Contains(const Box& inner, int slack) const {
      return inner.x0 >= x0 - slack && inner.y0 >= y0 - slack && inner.x1 <= x1 + slack && inner.y1 <= y1 + slack;
    }
  };

  // Renders the engine's current frame offscreen; `ok()` is false when that is not possible.
  // Tests take one through GameHarness::Probe.
  ScreenProbe(engine::Engine& engine, engine::FontLibrary& fonts, int width = kWidth, int height = kHeight);

  bool ok() const { return !pixels_.empty(); }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Writes the frame; later failure messages name the file.
  bool SavePng(const std::string& path);

  engine::Color At(int x, int y) const;
  // The most frequent colour among the frame pixels of `box` that `keep` accepts, and its share
  // of them; nullopt when no pixel is left.
  struct Dominant {
    engine::Color color;
    float share = 0;
    int pixels = 0;
  };
  std::optional<Dominant> DominantIn(const Box& box, const std::vector<Box>& leaveOut = {}) const;
  // Frame pixels of `box` within `tolerance` of `color`.
  int CountNear(const Box& box, engine::Color color, float tolerance = kTolerance) const;

  // The object's screen rectangle, unclipped; nullopt when it is missing, not drawn on a canvas
  // or a camera, or behind the camera.
  std::optional<Box> RectOf(const std::string& path) const;
  std::optional<Box> RectOf(engine::GameObject* go) const;
  // The rectangles a press lands on the button in: those of the raycast targets under it that
  // no nearer button takes.
  std::vector<Box> PressableRectsOf(engine::GameObject* button) const;
  // The rectangle a Text's characters take as drawn (size, wrapping, best fit and alignment).
  std::optional<Box> TextRectOf(engine::Text& text) const;

  ::testing::AssertionResult ShowsPanel(const std::string& path) const;
  ::testing::AssertionResult ShowsButton(const std::string& path) const;
  ::testing::AssertionResult ShowsText(const std::string& path) const;
  ::testing::AssertionResult ShowsWorldObject(const std::string& path) const;
  ::testing::AssertionResult Shows(const std::string& path) const;

  static ::testing::AssertionResult Near(engine::Color got, engine::Color want, float tolerance = kTolerance);

 private:
  ::testing::AssertionResult Fail(const std::string& path) const;
  std::optional<Box> Project(engine::GameObject* go, const engine::Rect& local) const;
  // The part of an image's rectangle it draws (a part-filled bar its filled part).
  std::optional<Box> DrawnBox(engine::Image& img) const;
  // The dominant colour just around a box: what a text is drawn on.
  std::optional<Dominant> Surround(const Box& box) const;
  // A text's colour as drawn: at its alpha over what is behind it.
  engine::Color TextColourAsDrawn(engine::Text& text, const Box& area) const;
  Box Clip(Box b) const;

  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;  // 0xRRGGBB, rows from the top
  std::string error_;
  std::string savedAs_;
};
