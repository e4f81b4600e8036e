/*
 * Redraws the live particles of world bursts as flat images on an overlay canvas. Each LateUpdate
 * projects the particles through the main camera, takes an image from the pool for each one it can
 * draw, and skips those that touch an area from ClearAreas. The images in use are the first ones
 * of the pool, so those between this frame's count and the last one's are switched off before
 * shown_ is updated. Once all its sources are gone, the overlay destroys its own canvas.
 */
#include "game/ui/ConfettiOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiKit.h"

using namespace engine;

ConfettiOverlay* ConfettiOverlay::Create(const std::vector<ParticleSystem*>& sources, const std::string& name,
                                         std::vector<std::string> keepClear) {
  GameObject* canvas = UiKit::MakeCanvas(name, kSorting);
  auto* overlay = canvas->AddComponent<ConfettiOverlay>();
  overlay->keepClear = std::move(keepClear);
  // Null sources are dropped. An empty list does not count as all bursts gone, so it does not make
  // LateUpdate destroy the canvas.
  for (ParticleSystem* ps : sources)
    if (ps) overlay->sources.emplace_back(ps);
  return overlay;
}

// Grows the pool until index i exists; the caller stops drawing a source if the image comes back
// null.
Image* ConfettiOverlay::Piece(size_t i) {
  while (pieces_.size() <= i) {
    GameObject* go = GameObject::CreateUI("Piece", transform());
    RectTransform* rt = go->transform()->AsRect();
    // Anchored at the bottom left, so a screen point can be used as the anchored position
    // unchanged.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    auto* img = go->AddComponent<Image>();
    img->raycastTarget = false;
    go->SetActive(false);
    pieces_.emplace_back(img);
  }
  return pieces_[i].Get();
}

std::vector<ConfettiOverlay::Area> ConfettiOverlay::ClearAreas(Camera& cam) {
  clearObjects_.resize(keepClear.size());
  std::vector<Area> out;
  for (size_t i = 0; i < keepClear.size(); ++i) {
    // An empty reference is looked up again on each call, which finds objects built later.
    if (!clearObjects_[i]) clearObjects_[i] = GameObject::Find(keepClear[i]);
    GameObject* go = clearObjects_[i].Get();
    if (!go || !go->activeInHierarchy()) continue;
    // Starts inside out, so the first point sets all four edges; with no points it stays inverted
    // and is dropped below.
    Area a{1e9f, 1e9f, -1e9f, -1e9f};
    auto add = [&a](Vector3 p) {
      a.x0 = std::min(a.x0, p.x), a.y0 = std::min(a.y0, p.y), a.x1 = std::max(a.x1, p.x), a.y1 = std::max(a.y1, p.y);
    };
    if (RectTransform* rt = go->transform()->AsRect()) {
      // An overlay element's corners are screen points already.
      Vector3 c[4];
      rt->GetWorldCorners(c);
      for (Vector3 p : c) add(p);
    } else {
      for (MeshRenderer* mr : go->GetComponentsInChildren<MeshRenderer>()) {
        if (!mr->isActiveAndEnabled()) continue;
        // Cylinders and capsules are two units tall before scaling, the other primitives one.
        const bool tall = mr->mesh == PrimitiveType::Cylinder || mr->mesh == PrimitiveType::Capsule;
        const Vector3 lo{-0.5f, tall ? -1.0f : -0.5f, -0.5f}, hi{0.5f, tall ? 1.0f : 0.5f, 0.5f};
        const Matrix4x4 m = mr->transform()->localToWorldMatrix();
        // The bits of k pick a corner: k = 5 takes high x, low y and high z.
        for (int k = 0; k < 8; ++k)
          add(cam.WorldToScreenPoint(
              m.MultiplyPoint3x4({k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z})));
      }
    }
    if (a.x0 < a.x1 && a.y0 < a.y1) out.push_back(a);
  }
  return out;
}

void ConfettiOverlay::LateUpdate() {
  // Nobody sees the frames of a headless run: no piece is placed, as when there is no camera.
  Camera* cam = Engine::Current().framesSeen ? Camera::main() : nullptr;
  size_t n = 0;
  bool anySource = false;
  if (cam) {
    // Pixels per world unit at depth 1 on the logical screen.
    const float focal = 960.0f / std::tan(cam->fieldOfView * 0.5f * 3.14159265f / 180.0f);
    std::vector<Area> clear;
    bool clearFound = false;
    for (auto& src : sources) {
      ParticleSystem* ps = src.Get();
      if (!ps) continue;
      anySource = true;
      if (!ps->isActiveAndEnabled()) continue;
      for (const ParticleSystem::Particle& p : ps->particles()) {
        if (n >= kMaxPieces) break;
        if (p.age >= p.lifetime) continue;
        Vector3 s = cam->WorldToScreenPoint(p.position);
        if (s.z <= cam->nearClipPlane) continue;
        Image* img = Piece(n);
        if (!img) break;
        // At a 60 degree field of view focal is about 1663: a 0.06 piece is about 10 pixels wide
        // at depth 10, but about 5 at depth 20, which is raised to 8.
        const float side = std::max(kMinPieceSize, p.size * focal / s.z);
        // The areas are worked out at most once a frame, and not at all when no particle is in
        // view.
        if (!clearFound) {
          clear = ClearAreas(*cam);
          clearFound = true;
        }
        // Half a square's diagonal is about 0.707 of its side, so 0.75 covers every angle.
        const float r = side * 0.75f;  // a turning square's reach
        bool hidden = false;
        for (const Area& a : clear)
          hidden = hidden || (s.x + r > a.x0 && s.x - r < a.x1 && s.y + r > a.y0 && s.y - r < a.y1);
        // n does not advance, so the next particle reuses this image.
        if (hidden) continue;
        RectTransform* rt = img->rectTransform();
        rt->anchoredPosition = {s.x, s.y};
        rt->sizeDelta = {side, side};
        img->transform()->SetLocalEulerAngles({0, 0, -(p.spin + p.age * 180.0f)});
        // Pieces fade over the last third of their life, as they do in the world.
        const float fade = std::clamp((p.lifetime - p.age) / std::max(p.lifetime * 0.3f, 1e-4f), 0.0f, 1.0f);
        img->color = p.color.WithAlpha(p.color.a * fade);
        if (!img->gameObject()->activeSelf()) img->gameObject()->SetActive(true);
        ++n;
      }
    }
  } else {
    for (auto& src : sources) anySource = anySource || src;
  }
  // Only the overlay switches its pieces on, and only those below last frame's count are on.
  for (size_t i = n; i < std::min(shown_, pieces_.size()); ++i)
    if (Image* img = pieces_[i].Get(); img && img->gameObject()->activeSelf()) img->gameObject()->SetActive(false);
  shown_ = n;
  // A carried game's bursts are destroyed with it; its overlay goes too.
  if (!anySource && !sources.empty()) Destroy(gameObject());
}
