/*
 * Creates an object carrying a particle system and copies the look's settings into it; no burst is
 * started here, so the caller plays the returned system.
 */
#include "game/ui/ConfettiBurst.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

ParticleSystem* ConfettiBurst::Make(Transform* parent, const std::string& name, Vector3 localPosition) const {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(localPosition);
  auto* p = go->AddComponent<ParticleSystem>();
  p->burstCount = count;
  p->startSpeed = speed;
  p->startLifetime = lifetime;
  p->startSize = size;
  p->gravity = gravity;
  p->spread = spread;
  return p;
}
