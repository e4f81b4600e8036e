#pragma once
// The desk's label check for any screen: every shown label's letters fit its rectangle, and
// nothing drawn over it covers them. Sizes come from the text measurer in the canvas's own
// plane, so a check holds at any window size the canvas is drawn at.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace look {

using engine::Vector2;
using engine::Vector3;

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Overlaps(const Box& o, float slack = 2) const {
    return x0 + slack < o.x1 && o.x0 + slack < x1 && y0 + slack < o.y1 && o.y0 + slack < y1;
  }
  float Area() const { return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0); }
};

// The box around a UI element's four corners, each taken through `project`.
template <class Project>
inline Box BoxOfCorners(engine::RectTransform* rt, Project project) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (Vector3 w : c) {
    Vector3 p = project(w);
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

// A UI element's rectangle in its root canvas's own plane (screen pixels for an overlay).
inline Box InCanvas(engine::RectTransform* rt, engine::Transform* canvas) {
  return BoxOfCorners(rt, [canvas](Vector3 w) { return canvas->InverseTransformPoint(w); });
}

inline float AlignX(engine::TextAnchor a) {
  using A = engine::TextAnchor;
  if (a == A::UpperLeft || a == A::MiddleLeft || a == A::LowerLeft) return 0;
  if (a == A::UpperRight || a == A::MiddleRight || a == A::LowerRight) return 1;
  return 0.5f;
}
inline float AlignY(engine::TextAnchor a) {
  using A = engine::TextAnchor;
  if (a == A::UpperLeft || a == A::UpperCenter || a == A::UpperRight) return 1;
  if (a == A::LowerLeft || a == A::LowerCenter || a == A::LowerRight) return 0;
  return 0.5f;
}

// Where a text's letters are drawn inside its rectangle, in its canvas's plane; a line's
// leading above and below the letters is left out.
inline Box Ink(engine::Text& t, const Box& rect, engine::TextMeasurer& m) {
  const float w = rect.x1 - rect.x0, h = rect.y1 - rect.y0;
  // The local rect is in the text's own units; the canvas box may be scaled.
  const engine::Rect local = t.rectTransform()->rect();
  const float scale = local.width > 0 ? w / local.width : 1;
  Vector2 size = m.Measure(t.text, t.fontSize, t.bold, t.wrap ? local.width : 0) * scale;
  if (t.bestFit) size = {std::min(size.x, w), std::min(size.y, h)};
  const float lead = 0.12f * static_cast<float>(t.fontSize) * scale;
  Box b;
  b.x0 = rect.x0 + (w - size.x) * AlignX(t.alignment);
  b.x1 = b.x0 + size.x;
  b.y0 = rect.y0 + (h - size.y) * AlignY(t.alignment) + lead;
  b.y1 = b.y0 + size.y - 2 * lead;
  return b;
}

inline bool IsUnder(engine::Transform* t, engine::Transform* ancestor) {
  for (; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

inline void Collect(engine::Transform* t, std::vector<engine::Graphic*>& out) {
  if (!t->gameObject()->activeInHierarchy()) return;
  for (auto* g : t->gameObject()->GetComponents<engine::Graphic>())
    if (g->enabled()) out.push_back(g);
  for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), out);
}

// Every shown label of every canvas: its letters fit its rectangle (across when it does not
// wrap or shrink, and down when it wraps), and, with `overlaps`, nothing drawn after it on its
// canvas (so over it) covers its letters.
inline std::vector<std::string> LabelFaults(engine::TextMeasurer& measurer, bool overlaps = true) {
  std::vector<std::string> faults;
  for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>()) {
    // Nested canvases are walked with their root.
    if (canvas->transform()->parent() &&
        canvas->transform()->parent()->gameObject()->GetComponentInParent<engine::Canvas>())
      continue;
    engine::Transform* root = canvas->transform();
    std::vector<engine::Graphic*> drawn;
    Collect(root, drawn);
    const Box whole = InCanvas(root->AsRect(), root);
    for (size_t i = 0; i < drawn.size(); ++i) {
      auto* text = dynamic_cast<engine::Text*>(drawn[i]);
      if (!text || text->text.empty() || text->EffectiveAlpha() * text->color.a < 0.1f) continue;
      const Box rect = InCanvas(text->rectTransform(), root);
      const Box ink = Ink(*text, rect, measurer);
      const std::string name = engine::Faults::PathOf(text->gameObject()) + " \"" + text->text + "\"";
      // A label under a modal popup's backdrop is hidden on purpose.
      bool behindModal = false;
      for (size_t j = i + 1; j < drawn.size() && !behindModal; ++j) {
        const Box box = InCanvas(drawn[j]->rectTransform(), root);
        behindModal = box.Area() > 0.5f * whole.Area() && drawn[j]->EffectiveAlpha() * drawn[j]->color.a > 0.3f &&
                      box.Overlaps(rect);
      }
      if (behindModal) continue;
      if (!text->wrap && !text->bestFit && ink.x1 - ink.x0 > rect.x1 - rect.x0 + 4)
        faults.push_back(name + " is wider than its rectangle");
      // Wrapped lines past the rectangle's foot run over whatever is below.
      if (text->wrap && !text->bestFit && ink.y1 - ink.y0 > rect.y1 - rect.y0 + 4)
        faults.push_back(name + " is taller than its rectangle");
      for (size_t j = i + 1; j < drawn.size() && overlaps; ++j) {
        engine::Graphic* over = drawn[j];
        if (IsUnder(over->transform(), text->transform())) continue;
        if (over->EffectiveAlpha() * over->color.a < 0.1f) continue;
        if (auto* t = dynamic_cast<engine::Text*>(over); t && t->text.empty()) continue;
        // A tutorial's pointing hand is over what it points at on purpose.
        if (auto* hand = dynamic_cast<engine::Image*>(over); hand && hand->sprite.kind == engine::SpriteKind::Finger)
          continue;
        Box box = InCanvas(over->rectTransform(), root);
        if (box.Area() > 0.5f * whole.Area()) continue;  // a backdrop over a whole menu
        if (auto* img = dynamic_cast<engine::Image*>(over)) {
          // A wedge of a round dial covers only its own slice; a disc only its inner square.
          if (img->type == engine::ImageType::Filled && img->fillMethod == engine::FillMethod::Radial360) continue;
          if (img->sprite.kind == engine::SpriteKind::Circle || img->sprite.kind == engine::SpriteKind::Ring) {
            const float inset = 0.146f;  // (1 - 1/sqrt 2) / 2
            const float w = box.x1 - box.x0, hgt = box.y1 - box.y0;
            box = {box.x0 + inset * w, box.y0 + inset * hgt, box.x1 - inset * w, box.y1 - inset * hgt};
          }
        }
        // A panel over the whole label hides it on purpose (a menu opened over a button).
        if (dynamic_cast<engine::Image*>(over) && over->color.a * over->EffectiveAlpha() > 0.9f && box.x0 <= rect.x0 &&
            box.y0 <= rect.y0 && box.x1 >= rect.x1 && box.y1 >= rect.y1)
          break;
        const Box covered =
            dynamic_cast<engine::Text*>(over) ? Ink(*static_cast<engine::Text*>(over), box, measurer) : box;
        if (ink.Overlaps(covered, 0))
          faults.push_back(name + " is covered by " + engine::Faults::PathOf(over->gameObject()));
      }
    }
  }
  return faults;
}

}  // namespace look
