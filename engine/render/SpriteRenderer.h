#pragma once
// A generated sprite on a quad in the world, `size` world units wide and high, facing -Z.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentList.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Behaviour {
 public:
  // In its engine's list of the kind, which the renderer walks instead of every behaviour.
  ~SpriteRenderer() override { ComponentList<SpriteRenderer>::Leave(this); }
  void OnAttach() override { ComponentList<SpriteRenderer>::Join(this); }
  Sprite sprite;
  Color color = Color::white();
  Vector2 size{1, 1};
  bool flipX = false;
  int sortingOrder = 0;
};

}  // namespace engine
