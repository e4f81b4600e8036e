/*
 * Derives a UI element's rect and local position on demand from its anchors, pivot and size, so
 * nothing has to be refreshed when a parent changes. The public getters find the parent's rect by
 * recursion, while the chain walk passes an already computed one down through the Given variants.
 * An element that carries its own canvas, or has no rect parent, skips the anchor arithmetic.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
  Transform* p = parent();
  return p ? p->AsRect() : nullptr;
}

Rect RectTransform::rect() const { return RectGiven(gameObject() ? OwnCanvas(this) : nullptr, nullptr); }

Rect RectTransform::RectGiven(const Canvas* c, const Rect* parentRect) const {
  Vector2 sz = sizeDelta;
  RectTransform* pr = this->parentRect();
  // A canvas root ignores its parent: an overlay canvas covers the screen.
  if (c && c->renderMode() == RenderMode::ScreenSpaceOverlay) {
    sz = {static_cast<float>(Screen::kWidth), static_cast<float>(Screen::kHeight)};
  } else if (pr && !c) {
    Vector2 ps = parentRect ? parentRect->size() : pr->rect().size();
    // With a parent 400 wide, anchors 0 to 1 and sizeDelta.x -20 give 380; equal anchors cancel
    // the parent's share and leave sizeDelta as the size.
    sz = {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  }
  return {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
}

Vector3 RectTransform::localPosition() const {
  return LocalPositionGiven(gameObject() ? OwnCanvas(this) : nullptr, nullptr);
}

Vector3 RectTransform::LocalPositionGiven(const Canvas* c, const Rect* parentRect) const {
  RectTransform* pr = this->parentRect();
  if (c && c->renderMode() == RenderMode::ScreenSpaceOverlay) {
    return {Screen::kWidth * 0.5f, Screen::kHeight * 0.5f, 0};
  }
  if (!pr || c) return localPosition_;
  Rect r = parentRect ? *parentRect : pr->rect();
  // The reference point lies between the anchors at the pivot's fraction: a parent rect from -200,
  // 400 wide, with anchors 0 to 1 and pivot 0.5 gives 0.
  float ax = r.x + r.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
  float ay = r.y + r.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
  return {ax + anchoredPosition.x, ay + anchoredPosition.y, localPosition_.z};
}

Vector3 RectTransform::ChainLocalPosition(const Rect* parentRect, Rect& ownRect, bool& hasRect) const {
  const Canvas* c = gameObject() ? OwnCanvas(this) : nullptr;
  // The parent's rect once, for both.
  Rect given;
  // A canvas is left out because neither call below reads the parent's rect for one.
  if (!parentRect && !c && this->parentRect()) {
    given = this->parentRect()->rect();
    parentRect = &given;
  }
  ownRect = RectGiven(c, parentRect);
  hasRect = true;
  return LocalPositionGiven(c, parentRect);
}

void RectTransform::SetLocalPosition(Vector3 p) { SetLocalPositionGiven(p, nullptr); }

void RectTransform::SetLocalPositionGiven(Vector3 p, const Rect* parentRect) {
  RectTransform* pr = this->parentRect();
  const Canvas* c = gameObject() ? OwnCanvas(this) : nullptr;
  if (!pr || c) {
    localPosition_ = p;
    return;
  }
  Vector3 cur = LocalPositionGiven(c, parentRect);
  // Moving by the difference from the current position leaves the anchors alone; only z is stored
  // directly.
  anchoredPosition += Vector2{p.x - cur.x, p.y - cur.y};
  localPosition_.z = p.z;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float s) {
  RectTransform* pr = parentRect();
  Vector2 ps = pr ? pr->rect().size() : Vector2{};
  if (horizontal) {
    // The inverse of RectGiven: 380 on a fully stretched axis of a 400 wide parent stores -20.
    // Without a rect parent the size is stored as it is.
    sizeDelta.x = s - ps.x * (anchorMax.x - anchorMin.x);
  } else {
    sizeDelta.y = s - ps.y * (anchorMax.y - anchorMin.y);
  }
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  Rect r = rect();
  Matrix4x4 m = localToWorldMatrix();
  // The corners run bottom-left, top-left, top-right, bottom-right, before any rotation.
  out[0] = m.MultiplyPoint3x4({r.x, r.y, 0});
  out[1] = m.MultiplyPoint3x4({r.x, r.y + r.height, 0});
  out[2] = m.MultiplyPoint3x4({r.x + r.width, r.y + r.height, 0});
  out[3] = m.MultiplyPoint3x4({r.x + r.width, r.y, 0});
}

}  // namespace engine
