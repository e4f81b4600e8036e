#pragma once
// The scene's ambient light, kept per engine.
#include "engine/core/Math.h"

namespace engine {

class RenderSettings {
 public:
  static Color ambientLight();
  static void SetAmbientLight(Color c);
};

}  // namespace engine
