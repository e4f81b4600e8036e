/*
 * Reads the lamp's own colour and a random wait once, then leaves the blinking to an endless
 * routine.
 */
#include "game/bonus/ProcessBlink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void ProcessBlink::Start() {
  if (!rend) rend = gameObject()->GetComponent<MeshRenderer>();
  MeshRenderer* r = rend.Get();
  if (!r) return;
  // Must be read before Blink starts, as Blink paints the material green straight away.
  startColor = r->material().color;
  waitDuration = Random::Range(0.5f, 1.0f);
  StartRoutine(Blink());
}

Routine ProcessBlink::Blink() {
  while (true) {
    if (MeshRenderer* r = rend.Get()) r->material().color = Color::green();
    co_await WaitSeconds{waitDuration};
    // Looked up again because the renderer may have gone during the wait.
    if (MeshRenderer* r = rend.Get()) r->material().color = startColor;
    co_await WaitSeconds{waitDuration};
  }
}
