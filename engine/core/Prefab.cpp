#include "engine/core/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

GameObject* Prefab::operator()(Transform* parent) const { return Instantiate(*this, parent); }

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  if (!prefab.build_) return nullptr;
  World& world = Engine::Current().world();
  world.BeginBuild();
  GameObject* go = nullptr;
  try {
    go = prefab.build_(parent);
  } catch (...) {
    world.EndBuild();
    throw;
  }
  world.EndBuild();
  return go;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent, Vector3 position, Quaternion rotation) {
  if (!prefab) return nullptr;
  World& world = Engine::Current().world();
  world.BeginBuild();
  GameObject* go = nullptr;
  try {
    go = Instantiate(prefab, parent);
    if (go) {
      go->transform()->SetPosition(position);
      go->transform()->SetRotation(rotation);
    }
  } catch (...) {
    world.EndBuild();
    throw;
  }
  world.EndBuild();
  return go;
}

}  // namespace engine
