/*
 * A colour value usable at compile time, whose arithmetic treats alpha like the other channels and
 * does not clamp, so sums and differences can leave the range.
 */
#pragma once
// Linear RGBA in 0..1.
#include <cstdint>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // With t 0.25, black to white gives 0.25 in r, g and b and keeps alpha 1; t outside 0..1
  // extrapolates.
  static constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * t; }
  // "#RRGGBB" or "#RRGGBBAA"; the art direction gives colours this way.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives r 255/255 = 1, g 128/255 = about 0.502 and b 0; alpha comes from the second
    // argument alone.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
