/*
 * Swaps the renderer's shared material by index and starts plain; a missing renderer, entry or
 * material leaves the look unchanged.
 */
#include "game/trading/ShineCylinder.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void ShineCylinder::Start() {
  if (!rend) rend = gameObject()->GetComponent<MeshRenderer>();
  Shine(false);
}

void ShineCylinder::Shine(bool onOff) {
  size_t i = onOff ? 1 : 0;
  if (rend && i < mats.size() && mats[i]) rend->sharedMaterial = mats[i];
}
