/*
 * Measures the active rect children of a group and stacks them downwards from its top edge. Layout
 * writes the children's anchors, pivots and positions, while the preferred sizes report what the
 * content needs. A group joins the component list when attached and leaves it on destruction, so
 * the list keeps no dead pointer.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/ComponentList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

VerticalLayoutGroup::~VerticalLayoutGroup() { ComponentList<VerticalLayoutGroup>::Leave(this); }

void VerticalLayoutGroup::OnAttach() { ComponentList<VerticalLayoutGroup>::Join(this); }

namespace {
float ChildHeight(RectTransform* rt) {
  GameObject* g = rt->gameObject();
  // Fitted before the rect is read, so the height is the one after the fit; even the const
  // PreferredHeight therefore runs the children's fitters.
  if (auto* f = g->GetComponent<ContentSizeFitter>(); f && f->isActiveAndEnabled()) f->Fit();
  return rt->rect().height;
}

// From the child's content, never from its rect: a child this group stretched takes its width
// from the group, so reading it back would feed the group's old width into its new one.
float ChildWidth(RectTransform* rt) {
  GameObject* g = rt->gameObject();
  if (auto* t = g->GetComponent<Text>()) return t->preferredWidth();
  if (auto* lg = g->GetComponent<VerticalLayoutGroup>()) return lg->PreferredWidth();
  // A stretched child counts as 0, since its sizeDelta is an offset from the parent's width and
  // not a width.
  return rt->anchorMin.x == rt->anchorMax.x ? rt->sizeDelta.x : 0.0f;
}
}  // namespace

float VerticalLayoutGroup::PreferredWidth() const {
  float w = 0;
  for (Transform* ch : transform()->children()) {
    RectTransform* rt = ch->AsRect();
    if (!rt || !ch->gameObject()->activeSelf()) continue;
    w = std::max(w, ChildWidth(rt));
  }
  return w + padding.left + padding.right;
}

float VerticalLayoutGroup::PreferredHeight() const {
  float h = padding.top + padding.bottom;
  int n = 0;
  for (Transform* ch : transform()->children()) {
    RectTransform* rt = ch->AsRect();
    if (!rt || !ch->gameObject()->activeSelf()) continue;
    h += ChildHeight(rt);
    ++n;
  }
  // Three children have two gaps; the clamp keeps an empty group from subtracting one.
  return h + spacing * static_cast<float>(std::max(0, n - 1));
}

void VerticalLayoutGroup::Layout() {
  RectTransform* self = transform()->AsRect();
  if (!self) return;
  float y = padding.top;
  float x = AnchorX(childAlignment);
  for (Transform* ch : transform()->children()) {
    RectTransform* rt = ch->AsRect();
    if (!rt || !ch->gameObject()->activeSelf()) continue;
    float h = ChildHeight(rt);
    rt->anchorMin = {childControlWidth ? 0.0f : x, 1};
    rt->anchorMax = {childControlWidth ? 1.0f : x, 1};
    rt->pivot = {childControlWidth ? 0.5f : x, 1};
    if (childControlWidth) rt->sizeDelta.x = -(padding.left + padding.right);
    // Padding 30 left and 10 right in a 200 wide group makes the child 160 wide and shifts its
    // centre by 10, so it spans 30 to 190.
    rt->anchoredPosition = {childControlWidth ? (padding.left - padding.right) * 0.5f : 0, -y};
    y += h + spacing;
  }
}

}  // namespace engine
