/*
 * Measures and places UI elements by their content. ApplyLayouts runs the fitters of the whole
 * world, then the stacking groups. Measuring is recursive: fitting a group asks for its preferred
 * height, which fits each active child that has an enabled fitter before adding its height.
 */
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ApplyLayouts.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {
float ChildHeight(RectTransform* rt) {
  GameObject* g = rt->gameObject();
  if (auto* f = g->GetComponent<ContentSizeFitter>(); f && f->isActiveAndEnabled()) f->Fit();
  return rt->rect().height;
}
}  // namespace

float VerticalLayoutGroup::PreferredHeight() const {
  float h = padding.top + padding.bottom;
  int n = 0;
  for (Transform* ch : transform()->children()) {
    RectTransform* rt = ch->AsRect();
    if (!rt || !ch->gameObject()->activeSelf()) continue;
    h += ChildHeight(rt);
    ++n;
  }
  // Spacing goes between children only: three of height 50 with spacing 10 and padding 5 + 5 need
  // 180. The max keeps an empty group from subtracting a gap.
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
    // With anchors at 0 and 1, sizeDelta is added to the parent's width: padding 20 left and 10
    // right in a 300 wide group gives 270, and the 5 offset below makes it span 20 to 290.
    if (childControlWidth) rt->sizeDelta.x = -(padding.left + padding.right);
    rt->anchoredPosition = {childControlWidth ? (padding.left - padding.right) * 0.5f : 0, -y};
    y += h + spacing;
  }
}

void ContentSizeFitter::Fit() {
  RectTransform* rt = transform()->AsRect();
  if (!rt) return;
  GameObject* g = gameObject();
  float w = 0, h = 0;
  // A group takes precedence over a text on the same object.
  if (auto* lg = g->GetComponent<VerticalLayoutGroup>()) {
    h = lg->PreferredHeight();
  } else if (auto* t = g->GetComponent<Text>()) {
    w = t->preferredWidth();
    h = t->preferredHeight();
  }
  if (fitVertical) rt->SetSizeWithCurrentAnchors(false, h);
  if (fitHorizontal) rt->SetSizeWithCurrentAnchors(true, w);
}

void ApplyLayouts() {
  for (Behaviour* b : Engine::Current().world().behaviours()) {
    if (!b || !b->isActiveAndEnabled()) continue;
    // Fitters run first, so sizes are refreshed before the second pass stacks anything.
    if (auto* f = dynamic_cast<ContentSizeFitter*>(b)) f->Fit();
  }
  for (Behaviour* b : Engine::Current().world().behaviours()) {
    if (!b || !b->isActiveAndEnabled()) continue;
    if (auto* l = dynamic_cast<VerticalLayoutGroup*>(b)) l->Layout();
  }
}

}  // namespace engine
