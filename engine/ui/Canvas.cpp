/*
 * Copies the render mode into the transform's overlayRoot_ flag on attach and on each mode change,
 * so the two agree.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Transform.h"

namespace engine {

void Canvas::OnAttach() { transform()->overlayRoot_ = renderMode_ == RenderMode::ScreenSpaceOverlay; }

void Canvas::SetRenderMode(RenderMode m) {
  renderMode_ = m;
  transform()->overlayRoot_ = m == RenderMode::ScreenSpaceOverlay;
}

}  // namespace engine
