/*
 * Works out world pose from local values by walking parent_ pointers on each call, and sets world
 * pose by converting it back to local values. No world value is stored here; the setters raise
 * poseVersion_ so that callers can check their own caches. For pose, an overlay root ends the walk
 * and its local pose counts as its world pose. Reparenting edits the children_ lists of both
 * parents, or the world's root list where there is none.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Matrix4x4 Transform::localToWorldMatrix() const {
  Rect rect;
  bool hasRect = false;
  return ChainMatrix(rect, hasRect);
}

Matrix4x4 Transform::ChainMatrix(Rect& ownRect, bool& ownHasRect) const {
  // The parent's world matrix times the local one, walked from the top down: a rect's local
  // position needs its parent's rect, which needs the grandparent's, so asking each level on its
  // own would walk the rest of the chain again at every level. The products are the same.
  constexpr int kChain = 32;
  const Transform* chain[kChain];
  int n = 0;
  const Transform* t = this;
  for (;;) {
    chain[n++] = t;
    // An overlay canvas lives in screen pixels whatever its parent is.
    if (t->overlayRoot_ || !t->parent_ || n == kChain) break;
    t = t->parent_;
  }
  // With 40 levels and no overlay root, the array holds the lowest 32 and the recursive call
  // covers the other 8. The top level is then given no parent rect, even though it has a parent.
  const Transform* top = chain[n - 1];
  const bool deeper = !top->overlayRoot_ && top->parent_;
  Matrix4x4 m = deeper ? top->parent_->localToWorldMatrix() : Matrix4x4{};
  Rect rect;
  bool hasRect = false;
  for (int i = n - 1; i >= 0; --i) {
    const Transform* c = chain[i];
    Rect own;
    bool ownHas = false;
    const Vector3 p = c->ChainLocalPosition(hasRect ? &rect : nullptr, own, ownHas);
    const Matrix4x4 local = Matrix4x4::TRS(p, c->localRotation_, c->localScale_);
    // At the top of a complete chain there is nothing to multiply with, so the local matrix starts
    // the product.
    m = i == n - 1 && !deeper ? local : m * local;
    rect = own;
    hasRect = ownHas;
  }
  ownRect = rect;
  ownHasRect = hasRect;
  return m;
}

// Only the parent's matrix is applied, since a transform's own rotation and scale do not move its
// own origin.
Vector3 Transform::position() const {
  if (overlayRoot_) return localPosition();
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 p) {
  if (overlayRoot_ || !parent_) return SetLocalPosition(p);
  // The parent's matrix and rect from one walk: a rect's local position needs that rect again.
  Rect parentRect;
  bool hasRect = false;
  const Matrix4x4 toLocal = parent_->ChainMatrix(parentRect, hasRect).Inverse();
  SetLocalPositionGiven(toLocal.MultiplyPoint3x4(p), hasRect ? &parentRect : nullptr);
}

Quaternion Transform::rotation() const {
  if (overlayRoot_) return localRotation_;
  return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
  if (overlayRoot_) return SetLocalRotation(q);
  // World rotation is parent * local, so the local one is the parent's inverse times q, in that
  // order.
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

// Multiplies scales axis by axis and ignores rotations: x scales of 2 and 3 give 6. An overlay
// root's own scale still counts, but nothing above it does.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = this; t->parent_ && !t->overlayRoot_; t = t->parent_)
    s = Vector3::Scale(s, t->parent_->localScale_);
  return s;
}

void Transform::Translate(Vector3 d, bool worldSpace) { SetPosition(position() + (worldSpace ? d : rotation() * d)); }

void Transform::Rotate(Vector3 euler, bool worldSpace) {
  Quaternion q = Quaternion::Euler(euler);
  // The side of the product picks the axes: q on the left turns about the world's axes, q on the
  // right about the transform's own.
  if (worldSpace) {
    SetRotation(q * rotation());
  } else {
    SetLocalRotation(localRotation_ * q);
  }
}

void Transform::LookAt(Vector3 target, Vector3 up) { SetRotation(Quaternion::LookRotation(target - position(), up)); }

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_ || p == this) return;
  if (p && p->IsChildOf(this)) return;  // would make a cycle
  // The world pose and the active state depend on the parent chain, so they must be read before
  // parent_ changes.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  GameObject* go = gameObject();
  World& world = go->world();
  bool wasActive = go->activeInHierarchy();
  if (parent_) {
    std::erase(parent_->children_, this);
  } else {
    world.RemoveRoot(go);
  }
  parent_ = p;
  ++poseVersion_;
  if (p) {
    p->children_.push_back(this);
  } else {
    world.AddRoot(go);
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = p ? p->lossyScale() : Vector3{1, 1, 1};
    // A world scale of 6 under a parent scale of 2 becomes a local 3. For a parent scale near zero
    // the world value is kept, which avoids dividing by it.
    auto div = [](float a, float b) { return std::abs(b) > 1e-9f ? a / b : a; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    ++poseVersion_;
  }
  // The new parent may be inactive or active unlike the old one. The callbacks this sets off run
  // last, when the links and the pose are already in place.
  bool nowActive = go->activeInHierarchy();
  if (wasActive != nowActive) world.OnActivationChanged(go, nowActive);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::Find(std::string_view path) const {
  std::string_view first = path, rest;
  if (auto slash = path.find('/'); slash != std::string_view::npos) {
    first = path.substr(0, slash);
    rest = path.substr(slash + 1);
  }
  // A child that matches the first name but lacks the rest of the path does not end the search, so
  // a later sibling of the same name is tried too. "A/" finds the same child as "A".
  for (Transform* c : children_) {
    if (c->gameObject()->isDestroying() || c->gameObject()->name != first) continue;
    if (rest.empty()) return c;
    if (Transform* t = c->Find(rest)) return t;
  }
  return nullptr;
}

// A transform counts as a child of itself, and a null p gives false.
bool Transform::IsChildOf(const Transform* p) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == p) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    auto& roots = gameObject()->world().roots();
    return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
  }
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// Does nothing for a root. The transform is taken out before the clamp, so i is its place in the
// final list: moving A to 2 in A, B, C gives B, C, A.
void Transform::SetSiblingIndex(int i) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  std::erase(sib, this);
  i = std::clamp(i, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + i, this);
}

void Transform::SetAsLastSibling() {
  // The size is one past the last place once this transform is taken out; the clamp brings it
  // back.
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace engine
