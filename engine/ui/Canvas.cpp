/*
 * Registers canvases in a shared list and mirrors their state onto the transform.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ComponentList.h"
#include "engine/core/Transform.h"

namespace engine {

Canvas::~Canvas() { ComponentList<Canvas>::Leave(this); }

void Canvas::OnAttach() {
  transform()->overlayRoot_ = renderMode_ == RenderMode::ScreenSpaceOverlay;
  // OwnCanvas tests this flag before looking for the component, so it must be set here.
  transform()->canvasAttached_ = true;
  ComponentList<Canvas>::Join(this);
}

void Canvas::SetRenderMode(RenderMode m) {
  renderMode_ = m;
  transform()->overlayRoot_ = m == RenderMode::ScreenSpaceOverlay;
}

}  // namespace engine
