#pragma once
// The scene's ambient light, one per engine: each engine owns its settings and provides them to
// its context, so nothing set by one run or test is seen by the next.
#include "engine/core/Math.h"

namespace engine {

class RenderSettings {
 public:
  // The current engine's ambient light; the default when there is no engine.
  static Color ambientLight();
  // Sets the current engine's; a logic error without an engine (the value would go nowhere).
  static void SetAmbientLight(Color c);

  static constexpr Color kDefaultAmbient{0.35f, 0.35f, 0.38f, 1};
  Color ambient = kDefaultAmbient;
};

}  // namespace engine
