/*
 * Builds a game object that shows the given shape with a new material of its own, so recolouring
 * one leaves the others alone.
 */
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

GameObject* CreatePrimitive(PrimitiveType type, const std::string& name, Transform* parent, Color color) {
  GameObject* go = GameObject::Create(name, parent);
  auto* mr = go->AddComponent<MeshRenderer>();
  mr->mesh = type;
  mr->sharedMaterial = std::make_shared<Material>(color, name);
  return go;
}

}  // namespace engine
