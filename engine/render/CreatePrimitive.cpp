#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

GameObject* CreatePrimitive(PrimitiveType type, const std::string& name, Transform* parent, Color color,
                            bool withCollider) {
  GameObject* go = GameObject::Create(name, parent);
  auto* mr = go->AddComponent<MeshRenderer>();
  mr->mesh = type;
  mr->sharedMaterial = std::make_shared<Material>(color, name);
  if (!withCollider) return go;
  switch (type) {
    case PrimitiveType::Sphere:
      go->AddComponent<SphereCollider>();
      break;
    case PrimitiveType::Capsule:
      go->AddComponent<CapsuleCollider>();
      break;
    case PrimitiveType::Cylinder: {
      auto* c = go->AddComponent<CapsuleCollider>();
      c->height = 2;
      break;
    }
    case PrimitiveType::Quad:
      go->AddComponent<BoxCollider>()->size = {1, 1, 0.01f};
      break;
    case PrimitiveType::Plane:
      go->AddComponent<BoxCollider>()->size = {10, 0.01f, 10};
      break;
    case PrimitiveType::Cube:
      go->AddComponent<BoxCollider>();
      break;
  }
  return go;
}

}  // namespace engine
