#pragma once
// A generated sprite on a quad in the world, `size` world units wide and high, facing -Z.
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Behaviour {
 public:
  Sprite sprite;
  Color color = Color::white();
  Vector2 size{1, 1};
  bool flipX = false;
  int sortingOrder = 0;
};

}  // namespace engine
