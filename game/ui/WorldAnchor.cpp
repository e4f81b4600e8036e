/*
 * Pins a UI element to wherever a world point lands on the main camera's screen, once on enabling
 * and again in each LateUpdate; with no usable point the element stays put.
 */
#include "game/ui/WorldAnchor.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

bool WorldAnchor::Target(Vector2& out) const {
  Camera* cam = Camera::main();
  Vector3 world;
  if (!cam || !worldPoint || !worldPoint(world)) return false;
  Vector3 s = cam->WorldToScreenPoint(world);
  // At or behind the near plane the projection is meaningless.
  if (s.z <= cam->nearClipPlane) return false;
  out = Vector2{s.x, s.y} + screenOffset;
  return true;
}

void WorldAnchor::OnEnable() { LateUpdate(); }

void WorldAnchor::LateUpdate() {
  RectTransform* rt = transform()->AsRect();
  Vector2 at;
  if (!rt || !Target(at)) return;
  // Screen points have their origin at the bottom left, as the overlay canvas does.
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = at;
}
