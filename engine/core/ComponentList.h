#pragma once
// The live components of one type in one engine, in the order they were attached (the order of
// the world's behaviours). A type that is looked for every frame (cameras, canvases, layouts)
// joins its list when attached and leaves it when freed, so a search looks at a handful of
// components instead of testing every behaviour's type. The engine provides the lists.
#include <algorithm>
#include <vector>

#include "engine/core/Context.h"

namespace engine {

template <class T>
class ComponentList {
 public:
  static void Join(T* c) {
    if (auto* l = c->context().template Find<ComponentList<T>>()) l->items_.push_back(c);
  }
  static void Leave(T* c) {
    if (c->gameObject())
      if (auto* l = c->context().template Find<ComponentList<T>>()) std::erase(l->items_, c);
  }
  // Freed components are gone; destroyed ones stay until freed (they read as not enabled).
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
