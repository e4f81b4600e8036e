/*
 * Runs two passes over the world's active behaviours: every fitter sets its size before the first
 * layout group is laid out.
 */
#include "engine/ui/ApplyLayouts.h"

#include "engine/core/Context.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void ApplyLayouts() { ApplyLayouts(Context::Current().world()); }

void ApplyLayouts(World& world) {
  for (Behaviour* b : world.behaviours()) {
    if (!b || !b->isActiveAndEnabled()) continue;
    if (auto* f = dynamic_cast<ContentSizeFitter*>(b)) f->Fit();
  }
  // A separate loop, because a fitter may come after a layout group in the list.
  for (Behaviour* b : world.behaviours()) {
    if (!b || !b->isActiveAndEnabled()) continue;
    if (auto* l = dynamic_cast<VerticalLayoutGroup*>(b)) l->Layout();
  }
}

}  // namespace engine
