#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/ComponentList.h"
#include "engine/core/Context.h"
#include "engine/core/FastCast.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/ApplyLayouts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr int kHoverRecheckFrames = 10;

bool BlocksRaycasts(const Transform* t) {
  for (; t; t = t->parent()) {
    bool blocks = true;
    t->gameObject()->ForEachComponent<CanvasGroup>([&blocks](CanvasGroup* cg) {
      if (cg->enabled() && (!cg->blocksRaycasts || cg->alpha <= 0)) blocks = false;
    });
    if (!blocks) return false;
  }
  return true;
}

// Whether the point falls in the graphic's rect: in its local rect space, mapped through its
// root canvas `c` (the screen for an overlay, the canvas plane seen through the main camera).
bool ContainsIn(const Graphic& g, const Canvas* c, Vector2 screen) {
  const RectTransform* rt = g.rectTransform();
  if (!rt || !c) return false;
  Rect rect;
  Matrix4x4 inv = rt->WorldMatrixAndRect(rect).Inverse();
  Vector2 local;
  if (c->renderMode() == RenderMode::ScreenSpaceOverlay) {
    Vector3 p = inv.MultiplyPoint3x4({screen.x, screen.y, 0});
    local = {p.x, p.y};
    return rect.Contains(local);
  }
  Camera* cam = Camera::main();
  if (!cam) return false;
  Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
  // Intersect with the canvas plane (z = 0 of the graphic).
  Vector3 o = inv.MultiplyPoint3x4(ray.origin);
  Vector3 d = inv.MultiplyVector(ray.direction);
  if (std::abs(d.z) < 1e-9f) return false;
  float t = -o.z / d.z;
  if (t < 0) return false;
  Vector3 p = o + d * t;
  local = {p.x, p.y};
  return rect.Contains(local);
}

// One object on the way down a canvas: whether no canvas group from it up to the scene root
// stops raycasts, found when first asked and kept for the objects below it.
struct BlockLevel {
  const BlockLevel* parent = nullptr;
  const Transform* at = nullptr;  // null for the part of the chain above the canvas
  mutable int blocks = -1;
  bool Blocks() const {
    if (blocks < 0) {
      bool b = true;
      if (at) {
        at->gameObject()->ForEachComponent<CanvasGroup>([&b](CanvasGroup* cg) {
          if (cg->enabled() && (!cg->blocksRaycasts || cg->alpha <= 0)) b = false;
        });
      }
      blocks = b && (!parent || parent->Blocks()) ? 1 : 0;
    }
    return blocks == 1;
  }
};

// The topmost raycast target under the point in the subtree of `t`, searched in the reverse of
// the drawing order (depth first, an object's own graphics before its children's, later
// children over earlier ones), so the first hit is the answer. Every object on the way is
// active, below an active canvas, so a graphic met here is active in the hierarchy.
Graphic* TopmostIn(Transform* t, const BlockLevel& above, const Canvas* canvas, Vector2 screen) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf() || go->isDestroying()) return nullptr;
  const BlockLevel level{&above, t};
  const std::vector<Transform*>& children = t->children();
  for (size_t i = children.size(); i-- > 0;)
    if (Graphic* g = TopmostIn(children[i], level, canvas, screen)) return g;
  return go->LastComponentWhere<Graphic>(
      [&](Graphic* g) { return g->enabled() && g->raycastTarget && level.Blocks() && ContainsIn(*g, canvas, screen); });
}

template <class T>
T* FindInParents(GameObject* go) {
  // A disabled match does not end the search; it goes on to the next parent.
  for (Transform* t = go->transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<T>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

}  // namespace

bool GraphicContains(const Graphic& g, Vector2 screen) { return ContainsIn(g, g.canvas(), screen); }

Graphic* EventSystem::RaycastUI(Vector2 screen) const {
  std::vector<Canvas*> canvases;
  auto* all = context_.Find<ComponentList<Canvas>>();
  if (!all) return nullptr;
  for (Canvas* c : all->items()) {
    if (!c->isActiveAndEnabled()) continue;
    // Only root canvases; nested canvases draw as part of their root.
    bool nested = false;
    for (Transform* t = c->transform()->parent(); t && !nested; t = t->parent()) nested = OwnCanvas(t) != nullptr;
    if (!nested) canvases.push_back(c);
  }
  // Overlays first (highest sorting order on top), then world canvases.
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
    bool ao = a->renderMode() == RenderMode::ScreenSpaceOverlay, bo = b->renderMode() == RenderMode::ScreenSpaceOverlay;
    if (ao != bo) return ao;
    return a->sortingOrder > b->sortingOrder;
  });
  for (Canvas* c : canvases) {
    const BlockLevel above{nullptr, nullptr, BlocksRaycasts(c->transform()->parent()) ? 1 : 0};
    if (Graphic* g = TopmostIn(c->transform(), above, OwnCanvas(c->transform()), screen)) return g;
  }
  return nullptr;
}

bool EventSystem::OverObject(Vector2 screen, GameObject* go) const {
  // A full raycast, so a button covered by another raycast target at release does not click.
  Graphic* g = RaycastUI(screen);
  return g && g->transform()->IsChildOf(go->transform());
}

GameObject* EventSystem::PickAt(Vector2 screen) const {
  if (Graphic* g = RaycastUI(screen)) return g->gameObject();
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  RaycastHit hit;
  if (Physics::Raycast(cam->ScreenPointToRay({screen.x, screen.y, 0}), hit)) return hit.collider->gameObject();
  return nullptr;
}

// Tells whether the current press landed on UI; it is not a hover test, and turns false once the
// pointer is up.
bool EventSystem::IsPointerOverUI() const { return overUI_; }

GameObject* EventSystem::currentSelected() const {
  if (InputField* f = focused_.Get()) return f->gameObject();
  return nullptr;
}

void EventSystem::Dispatch3D(Vector2 screen) {
  Camera* cam = Camera::main();
  if (!cam) return;
  RaycastHit hit;
  if (!Physics::Raycast(cam->ScreenPointToRay({screen.x, screen.y, 0}), hit)) return;
  // The press goes to the hit object, bubbling to parents until a component handles it.
  for (Transform* t = hit.collider->transform(); t; t = t->parent()) {
    GameObject* go = t->gameObject();
    bool handled = false;
    auto comps = go->GetComponents<Behaviour>();
    for (Behaviour* b : comps) {
      if (!b->isActiveAndEnabled()) continue;
      // Cleared before each call; a handler that leaves it clear counts as having handled the
      // press. The object's other active components still get their call.
      b->pointerUnhandled_ = false;
      Faults::Guard(b, "OnPointerDown", [b] { b->OnPointerDown(); });
      if (!b->pointerUnhandled_) handled = true;
    }
    if (handled) {
      pressedObject_ = go;
      return;
    }
  }
}

void EventSystem::Process() {
  auto& in = context_.Get<InputState>();
  Vector2 pos = in.position();
  if (in.down()) {
    ApplyLayouts(context_.world());
    Graphic* g = RaycastUI(in.downPosition());
    overUI_ = g != nullptr;
    InputField* field = g ? FindInParents<InputField>(g->gameObject()) : nullptr;
    if (InputField* f = focused_.Get(); f && f != field) {
      focused_ = nullptr;
      f->EndEdit();
    }
    if (g) {
      if (field && field->interactable) {
        field->Focus();
        focused_ = field;
      }
      Button* b = FindInParents<Button>(g->gameObject());
      if (b) {
        pressedButton_ = b;
        b->Press();
      }
      // Generic handlers on the hit graphic's object and its parents.
      for (Transform* t = g->transform(); t; t = t->parent()) {
        bool handled = false;
        for (Behaviour* c : t->gameObject()->GetComponents<Behaviour>()) {
          if (!c->isActiveAndEnabled() || FastCast<Button>(c)) continue;
          c->pointerUnhandled_ = false;
          Faults::Guard(c, "OnPointerDown", [c] { c->OnPointerDown(); });
          if (!c->pointerUnhandled_) handled = true;
        }
        if (handled) {
          pressedObject_ = t->gameObject();
          break;
        }
      }
    } else {
      Dispatch3D(in.downPosition());
    }
  }
  if (in.up()) {
    if (Button* b = pressedButton_.Get()) {
      pressedButton_ = nullptr;
      ApplyLayouts(context_.world());
      b->Release(OverObject(pos, b->gameObject()));
    }
    if (GameObject* go = pressedObject_.Get()) {
      pressedObject_ = nullptr;
      for (Behaviour* c : go->GetComponents<Behaviour>())
        if (c->isActiveAndEnabled()) Faults::Guard(c, "OnPointerUp", [c] { c->OnPointerUp(); });
    }
    overUI_ = false;
  }
  UpdateHover();
}

void EventSystem::UpdateHover() {
  auto& in = context_.Get<InputState>();
  Button* now = nullptr;
  if (in.pointerInside() && !in.held() && !in.up()) {
    // The picking walks every canvas: redo it when the pointer moves, and now and then for
    // what moves under a still pointer.
    if (in.position() == hoverAt_ && ++hoverFrames_ < kHoverRecheckFrames) return;
    hoverAt_ = in.position();
    hoverFrames_ = 0;
    ApplyLayouts(context_.world());
    if (Graphic* g = RaycastUI(hoverAt_)) now = FindInParents<Button>(g->gameObject());
  } else {
    hoverAt_ = {-1, -1};
  }
  Button* was = hovered_.Get();
  if (was == now) return;
  if (was) was->SetHovered(false);
  if (now) now->SetHovered(true);
  hovered_ = now;
}

}  // namespace engine
