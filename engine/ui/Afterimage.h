#pragma once
// A UI subtree that was just hidden and is still drawn for a moment as it leaves: its graphics as
// they stand, shrinking around its pivot from `fromScale` to `toScale` and fading out, eased in
// (quadratic), on unscaled time so a paused game still sees it go. Only the renderer acts on it:
// the objects are inactive from the moment they were hidden, so nothing of them receives input,
// runs or is found, and their transforms keep their own scale. Kept on the root canvas; showing
// the object again, destroying it or the canvas ends it at once.
#include <cstddef>
#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class GameObject;

class Afterimage {
 public:
  static constexpr float kDuration = 0.2f;
  static constexpr float kEndScale = 0.6f;
  static constexpr size_t kMaxPerCanvas = 32;  // the oldest goes first beyond this

  Ref<GameObject> object;
  double start = 0;  // unscaled time it was hidden at
  float duration = kDuration;
  float fromScale = 1, toScale = kEndScale;

  // Starts `go` leaving on its root canvas (a leave it already had starts over). Does nothing
  // for an object that is being destroyed or sits on no canvas.
  static void Begin(GameObject* go, float duration = kDuration, float fromScale = 1, float toScale = kEndScale);
  // Ends `go`'s leave, if it has one (it is shown again).
  static void Cancel(GameObject* go);
  // The outermost canvas above `go` (or on it), null for none.
  static Canvas* RootCanvasOf(GameObject* go);

  // 0 at the start, 1 when done, eased in.
  float Eased(double now) const;
  bool Done(double now) const { return now - start >= duration; }
  float ScaleAt(double now) const { return fromScale + (toScale - fromScale) * Eased(now); }
  float AlphaAt(double now) const { return 1 - Eased(now); }
};

}  // namespace engine
