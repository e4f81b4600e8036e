/*
 * Copies live world particles onto a pool of UI images each frame. LateUpdate projects every
 * drawable particle to the screen, gives it the next pooled image, hides the images left over and
 * removes the overlay once all its sources are gone. Images are reused by position in the frame,
 * so none belongs to a particular particle.
 */
#include "game/scenes/ConfettiOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/UiKit.h"

using namespace engine;

ConfettiOverlay* ConfettiOverlay::Create(const std::vector<ParticleSystem*>& sources, const std::string& name) {
  GameObject* canvas = UiKit::MakeCanvas(name, kSorting);
  auto* overlay = canvas->AddComponent<ConfettiOverlay>();
  for (ParticleSystem* ps : sources)
    if (ps) overlay->sources.emplace_back(ps);
  return overlay;
}

Image* ConfettiOverlay::Piece(size_t i) {
  while (pieces_.size() <= i) {
    GameObject* go = GameObject::CreateUI("Piece", transform());
    RectTransform* rt = go->transform()->AsRect();
    // Anchoring to the bottom left corner lets the projected screen position serve directly as the
    // anchored position.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    auto* img = go->AddComponent<Image>();
    img->raycastTarget = false;
    go->SetActive(false);
    pieces_.emplace_back(img);
  }
  return pieces_[i].Get();
}

void ConfettiOverlay::LateUpdate() {
  Camera* cam = Camera::main();
  size_t n = 0;
  bool anySource = false;
  if (cam) {
    // Pixels per world unit at depth 1 on the logical screen.
    const float focal = 960.0f / std::tan(cam->fieldOfView * 0.5f * 3.14159265f / 180.0f);
    for (auto& src : sources) {
      ParticleSystem* ps = src.Get();
      if (!ps) continue;
      // Set before the active check, so a burst that is merely switched off still keeps the
      // overlay alive.
      anySource = true;
      if (!ps->isActiveAndEnabled()) continue;
      for (const ParticleSystem::Particle& p : ps->particles()) {
        if (n >= kMaxPieces) break;
        Vector3 s = cam->WorldToScreenPoint(p.position);
        // Skipping points at or before the near plane also keeps the division by depth below from
        // meeting zero.
        if (p.age >= p.lifetime || s.z <= cam->nearClipPlane) continue;
        Image* img = Piece(n);
        if (!img) break;
        // With a 60 degree view the focal length is about 1663, so a piece of size 0.1 is about 17
        // pixels at depth 10. At depth 40 it would be about 4 and is raised to 8.
        const float side = std::max(kMinPieceSize, p.size * focal / s.z);
        RectTransform* rt = img->rectTransform();
        rt->anchoredPosition = {s.x, s.y};
        rt->sizeDelta = {side, side};
        img->transform()->SetLocalEulerAngles({0, 0, -(p.spin + p.age * 180.0f)});
        // Pieces fade over the last third of their life, as they do in the world.
        const float fade = std::clamp((p.lifetime - p.age) / std::max(p.lifetime * 0.3f, 1e-4f), 0.0f, 1.0f);
        // With a lifetime of 3, the fade spans the final 0.9: at age 2.55 the remaining 0.45
        // halves the alpha.
        img->color = p.color.WithAlpha(p.color.a * fade);
        if (!img->gameObject()->activeSelf()) img->gameObject()->SetActive(true);
        ++n;
      }
    }
  } else {
    for (auto& src : sources) anySource = anySource || src;
  }
  for (size_t i = n; i < pieces_.size(); ++i)
    if (pieces_[i] && pieces_[i]->gameObject()->activeSelf()) pieces_[i]->gameObject()->SetActive(false);
  shown_ = n;
  // A carried game's bursts are destroyed with it; its overlay goes too.
  if (!anySource && !sources.empty()) Destroy(gameObject());
}
