#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// Root of a UI tree. Overlay canvases cover the logical screen and draw over the world by
// `sortingOrder`; world canvases are drawn as quads in the 3D scene (their rect in pixels,
// scaled by the transform, e.g. 0.01 world units per pixel).
class Canvas : public Behaviour {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m);
  int sortingOrder = 0;
  void OnAttach() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
};

}  // namespace engine
