/*
 * Turns presses and pointer position into two signals for listeners. OnPointerDown fires
 * EventClick before starting the punch, while Update polls the mouse through Contains and repeats
 * EventOver for as long as it is inside.
 */
#include "game/bonus/SpriteClick.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void SpriteClick::OnPointerDown() {
  EventClick.Invoke();
  Transform* t = transform();
  Tweens::Punch([t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, {0.01f, 0.01f, 0.01f}, 1.0f,
                0, 0)
      ->SetTarget(static_cast<const Object*>(t));
}

bool SpriteClick::Contains(Vector2 p) const {
  RectTransform* rt = transform()->AsRect();
  if (!rt) return false;
  Vector3 c[4];
  rt->GetWorldCorners(c);
  // The test uses the upright box around the four corners, so a rotated rectangle also accepts
  // points beyond its slanted edges.
  const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
}

void SpriteClick::Update() {
  const Vector3 m = Input::mousePosition();
  if (Contains({m.x, m.y})) EventOver.Invoke();
}
