#pragma once
// Looks up live components among the loaded and persistent objects of the current engine.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

class ObjectFinder {
 public:
  // Every live T in creation order; objects inactive in the hierarchy only when asked.
  template <class T>
  static std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> out;
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine) return out;
    for (engine::Behaviour* b : engine->world().behaviours()) {
      if (!b || !b->IsAlive()) continue;
      auto* t = dynamic_cast<T*>(b);
      if (!t) continue;
      engine::GameObject* go = b->gameObject();
      if (!go || go->isDestroying()) continue;
      if (!includeInactive && !go->activeInHierarchy()) continue;
      out.push_back(t);
    }
    return out;
  }
  // The first object named `name` that is active in the hierarchy and that `accept` takes, in
  // creation order.
  template <class Accept>
  static engine::GameObject* FindActive(const std::string& name, Accept&& accept) {
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (const auto& go : engine->world().objects())
      if (go->name == name && go->activeInHierarchy() && accept(*go)) return go.get();
    return nullptr;
  }
  static engine::GameObject* FindActive(const std::string& name) {
    return FindActive(name, [](const engine::GameObject&) { return true; });
  }
  template <class T>
  static T* FindFirst(bool includeInactive = false) {
    auto all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
};
