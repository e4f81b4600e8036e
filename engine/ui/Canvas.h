#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Afterimage.h"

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
  ~Canvas() override;
  void OnAttach() override;
  // Subtrees hidden a moment ago that the renderer still draws as they leave (root canvases only).
  std::vector<Afterimage> afterimages;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
};

// The object's own canvas (enabled or not), without a search for an object that never had one.
inline Canvas* OwnCanvas(const Transform* t) {
  return t->canvasAttached_ ? t->gameObject()->GetComponent<Canvas>() : nullptr;
}

}  // namespace engine
