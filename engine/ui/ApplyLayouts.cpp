/*
 * Runs a single layout pass over one world, using the component lists found in its context. Groups
 * run on the sizes the fitters have just set.
 */
#include "engine/ui/ApplyLayouts.h"

#include "engine/core/ComponentList.h"
#include "engine/core/Context.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void ApplyLayouts() { ApplyLayouts(Context::Current().world()); }

void ApplyLayouts(World& world) {
  // Every fitter first, then every group, each in the order they were attached.
  Context& context = world.context();
  if (auto* fitters = context.Find<ComponentList<ContentSizeFitter>>()) {
    const auto& all = fitters->items();
    // The length is read once, so entries appended during a Fit wait for the next pass. Disabled
    // or inactive fitters keep their last size.
    for (size_t i = 0, n = all.size(); i < n; ++i)
      if (ContentSizeFitter* f = all[i]; f->isActiveAndEnabled()) f->Fit();
  }
  if (auto* groups = context.Find<ComponentList<VerticalLayoutGroup>>()) {
    const auto& all = groups->items();
    for (size_t i = 0, n = all.size(); i < n; ++i)
      if (VerticalLayoutGroup* l = all[i]; l->isActiveAndEnabled()) l->Layout();
  }
}

}  // namespace engine
