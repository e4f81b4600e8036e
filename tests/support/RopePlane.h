#pragma once
// The rope games' plane as the pointer sees it. The plane faces the camera one world unit to a
// logical pixel (1080 x 1920, origin bottom left), mirrored in x.
#include "engine/core/Math.h"
#include "tests/support/GameHarness.h"

inline engine::Vector2 RopePlaneToScreen(engine::Vector3 w) { return {540 - w.x, 960 + w.y}; }

// Presses where `from` shows, moves the pointer to where `to` shows in `seconds` at 60 frames a
// second, rests three frames and lets go there.
inline void DragOnRopePlane(GameHarness& h, engine::Vector3 from, engine::Vector3 to, float seconds) {
  const engine::Vector2 start = RopePlaneToScreen(from), target = RopePlaneToScreen(to);
  h.driver().PointerDown(start);
  h.Frames(2);
  const int steps = static_cast<int>(seconds * 60);
  for (int i = 1; i <= steps; ++i) {
    h.driver().PointerMove(start + (target - start) * (static_cast<float>(i) / static_cast<float>(steps)));
    h.Frames(1);
  }
  h.Frames(3);
  h.driver().PointerUp(target);
}
