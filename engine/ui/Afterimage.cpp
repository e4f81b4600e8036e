/*
 * Keeps a short list, on the outermost canvas, of subtrees still shown while they leave, and
 * computes how far each has gone. Begin cancels an earlier entry for the same object before
 * appending, so an object has at most one per list.
 */
#include "engine/ui/Afterimage.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

Canvas* Afterimage::RootCanvasOf(GameObject* go) {
  Canvas* found = nullptr;
  // The walk goes on past the first canvas found, so the last match, the outermost, wins.
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (auto* c = OwnCanvas(t)) found = c;
  return found;
}

void Afterimage::Begin(GameObject* go, float duration, float fromScale, float toScale) {
  if (!go || go->isDestroying() || duration <= 0) return;
  Canvas* canvas = RootCanvasOf(go);
  if (!canvas || canvas->gameObject()->isDestroying()) return;
  Cancel(go);
  double now = go->world().context().time().unscaledTime;
  auto& list = canvas->afterimages;
  // Finished ones go here too, so a canvas the renderer no longer draws keeps a short list.
  list.erase(std::remove_if(list.begin(), list.end(), [now](const Afterimage& a) { return !a.object || a.Done(now); }),
             list.end());
  // Entries are appended in start order, so the front is the oldest.
  if (list.size() >= kMaxPerCanvas) list.erase(list.begin());
  Afterimage a;
  a.object = go;
  a.start = now;
  a.duration = duration;
  a.fromScale = fromScale;
  a.toScale = toScale;
  list.push_back(a);
}

void Afterimage::Cancel(GameObject* go) {
  Canvas* canvas = RootCanvasOf(go);
  if (!canvas) return;
  auto& list = canvas->afterimages;
  list.erase(
      std::remove_if(list.begin(), list.end(), [go](const Afterimage& a) { return !a.object || a.object.Get() == go; }),
      list.end());
}

float Afterimage::Eased(double now) const {
  // A zero duration counts as finished and avoids the division. Halfway through 0.2 s, t is 0.5
  // and the result 0.25, giving scale 0.9 and alpha 0.75 with the default scales.
  float t = duration > 0 ? static_cast<float>((now - start) / duration) : 1.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t;  // InQuad
}

}  // namespace engine
