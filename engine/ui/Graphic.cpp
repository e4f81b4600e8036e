/*
 * Answers where a graphic is drawn and how opaque it is by walking its transform's parents anew on
 * each call, so moves and alpha changes need no notification.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return transform()->AsRect(); }

Canvas* Graphic::canvas() const {
  // The walk goes on past the first hit, so of nested canvases the outermost wins; null means none
  // was found.
  Canvas* found = nullptr;
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* c = OwnCanvas(t)) found = c;
  return found;
}

float Graphic::EffectiveAlpha() const {
  float a = color.a;
  for (Transform* t = transform(); t; t = t->parent()) {
    GameObject* g = t->gameObject();
    g->ForEachComponent<CanvasGroup>([&a](CanvasGroup* cg) {
      if (cg->enabled()) a *= cg->alpha;
    });
    if (auto* b = g->GetComponent<Button>(); b && b->enabled() && !b->interactable()) {
      // Only the button's own graphics and labels dim once.
      a *= b->disabledAlpha;
    }
    if (OwnCanvas(t) && !t->parent()) break;
  }
  return a;
}

}  // namespace engine
