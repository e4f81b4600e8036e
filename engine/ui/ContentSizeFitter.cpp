/*
 * Sets an element's size from its content, preferring a layout group over a text on the same
 * object.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>

#include "engine/core/ComponentList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

ContentSizeFitter::~ContentSizeFitter() { ComponentList<ContentSizeFitter>::Leave(this); }

void ContentSizeFitter::OnAttach() { ComponentList<ContentSizeFitter>::Join(this); }

void ContentSizeFitter::Fit() {
  RectTransform* rt = transform()->AsRect();
  if (!rt) return;
  GameObject* g = gameObject();
  // With neither component both sizes stay 0, and a fitted axis collapses to 0.
  float w = 0, h = 0;
  if (auto* lg = g->GetComponent<VerticalLayoutGroup>()) {
    w = lg->PreferredWidth();
    h = lg->PreferredHeight();
  } else if (auto* t = g->GetComponent<Text>()) {
    w = t->preferredWidth();
    h = t->preferredHeight();
  }
  // Both sizes were measured before either is set, so a width changed here affects the height only
  // at the next Fit.
  if (fitVertical) rt->SetSizeWithCurrentAnchors(false, h);
  if (fitHorizontal) rt->SetSizeWithCurrentAnchors(true, w);
}

}  // namespace engine
