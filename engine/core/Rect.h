/*
 * An axis-aligned rectangle whose edges all count as inside; a negative width or height contains
 * no point.
 */
#pragma once
#include "engine/core/Vector2.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 size() const { return {width, height}; }
};

}  // namespace engine
