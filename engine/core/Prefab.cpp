/*
 * Runs a prefab's builder between BeginBuild and EndBuild of the world the instance joins. The two
 * calls must balance on failure too, so an exception closes the build before it travels on to the
 * caller.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

GameObject* Prefab::operator()(Transform* parent) const { return Instantiate(*this, parent); }

namespace {
// An instance joins its parent's world; without a parent, the current context's.
World& WorldFor(Transform* parent) { return parent ? parent->gameObject()->world() : Context::Current().world(); }
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  if (!prefab.build_) return nullptr;
  World& world = WorldFor(parent);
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
  World& world = WorldFor(parent);
  // Opened around the inner Instantiate, which has its own pair, so a build is still open while
  // position and rotation are set.
  world.BeginBuild();
  GameObject* go = nullptr;
  try {
    go = Instantiate(prefab, parent);
    // A builder may itself return null.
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
