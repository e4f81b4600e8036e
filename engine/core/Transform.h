#pragma once
// Position, rotation and scale of a GameObject, local to its parent. World values are derived on
// demand from the parent chain, so a parent change never leaves stale state behind.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Transform : public Behaviour {
 public:
  Transform() = default;

  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    ++poseVersion_;
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q.Normalized();
    ++poseVersion_;
  }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) {
    localRotation_ = Quaternion::Euler(e);
    ++poseVersion_;
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    ++poseVersion_;
  }
  // Changes whenever this transform's own position, rotation, scale or parent is set (not a
  // rect's anchors and sizes, which are plain fields): with the versions of its parents, it tells
  // a cached world pose is still true.
  uint32_t poseVersion() const { return poseVersion_; }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
  Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
  Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }

  void Translate(Vector3 d, bool worldSpace = false);
  void Rotate(Vector3 euler, bool worldSpace = false);
  void LookAt(Vector3 target, Vector3 up = {0, 1, 0});

  Transform* parent() const { return parent_; }
  // Keeps the world pose when `worldPositionStays` (the default), like moving an object in an editor.
  void SetParent(Transform* p, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  const std::vector<Transform*>& children() const { return children_; }
  // Direct child by name, or a path "A/B" below this transform; inactive children included.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* p) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int i);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  RectTransform* AsRect() { return isRect_ ? reinterpret_cast<RectTransform*>(this) : nullptr; }
  bool isRect() const { return isRect_; }
  // Set by an overlay Canvas on its own transform: world space of everything below is the screen.
  bool overlayRoot_ = false;
  // Set by any Canvas attached to this object: an object without it has no canvas, and the rect
  // math that asks on every call needs no search of the components.
  bool canvasAttached_ = false;

 protected:
  // localPosition() for a walk down the parent chain: `parentRect` is the parent's rect when the
  // walk has it already (else null). A rect transform also gives its own rect in `ownRect` and
  // returns true in `hasRect`, so the next one down need not walk up for it again.
  // SetLocalPosition(p), with the parent's rect given when the caller has it already (else null).
  virtual void SetLocalPositionGiven(Vector3 p, const Rect* parentRect) {
    (void)parentRect;
    SetLocalPosition(p);
  }
  // localToWorldMatrix(), with this transform's own rect from the same walk when it is a rect.
  Matrix4x4 ChainMatrix(Rect& ownRect, bool& hasRect) const;
  virtual Vector3 ChainLocalPosition(const Rect* parentRect, Rect& ownRect, bool& hasRect) const {
    (void)parentRect, (void)ownRect;
    hasRect = false;
    return localPosition();
  }

  bool isRect_ = false;
  Vector3 localPosition_{};

 private:
  friend class GameObject;
  friend class World;
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  bool pendingChildSweep_ = false;
  uint32_t poseVersion_ = 0;  // a destroyed child is still listed until the world's sweep
};

}  // namespace engine
