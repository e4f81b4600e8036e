#pragma once
// UI placement: anchors on the parent's rect, a pivot and a size. `anchoredPosition` is the pivot's
// offset from the anchor reference point and is the stored value; the local position derives
// from it, so a parent's size change keeps children anchored.
#include "engine/core/Transform.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
 public:
  RectTransform() { isRect_ = true; }
  // How the world makes the transform of a UI object; the engine installs it on its world.
  static std::unique_ptr<Transform> Make() { return std::make_unique<RectTransform>(); }

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{};

  // Rect in local space, relative to the pivot.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }

  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 p) override;

  // Builder helpers.
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  void Stretch(float inset = 0) {  // fill the parent, inset on every side
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-2 * inset, -2 * inset};
    anchoredPosition = {};
  }
  void SetSizeWithCurrentAnchors(bool horizontal, float size);
  // Screen-space corners (bottom-left, top-right) of an element on an overlay canvas, or world
  // corners on a world canvas.
  void GetWorldCorners(Vector3 out[4]) const;

  RectTransform* parentRect() const;
  // localToWorldMatrix() and rect() from one walk up the parents.
  Matrix4x4 WorldMatrixAndRect(Rect& rect) const {
    bool hasRect = false;
    return ChainMatrix(rect, hasRect);
  }

 protected:
  Vector3 ChainLocalPosition(const Rect* parentRect, Rect& ownRect, bool& hasRect) const override;
  void SetLocalPositionGiven(Vector3 p, const Rect* parentRect) override;

 private:
  // rect() and localPosition() with the parent's rect given (null: asked of the parent).
  Rect RectGiven(const Canvas* own, const Rect* parentRect) const;
  Vector3 LocalPositionGiven(const Canvas* own, const Rect* parentRect) const;
};

}  // namespace engine
