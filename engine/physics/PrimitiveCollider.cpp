/*
 * Creates the primitive through CreatePrimitive, then adds one collider chosen by its type,
 * resizing it only where the component's defaults are not kept.
 */
#include "engine/physics/PrimitiveCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

GameObject* CreatePrimitiveWithCollider(PrimitiveType type, const std::string& name, Transform* parent, Color color) {
  GameObject* go = CreatePrimitive(type, name, parent, color);
  switch (type) {
    case PrimitiveType::Sphere:
      go->AddComponent<SphereCollider>();
      break;
    case PrimitiveType::Capsule:
      go->AddComponent<CapsuleCollider>();
      break;
    case PrimitiveType::Cylinder:
      go->AddComponent<CapsuleCollider>()->height = 2;
      break;
    case PrimitiveType::Quad:
      // A thin box rather than a flat one: the quad is 0.01 deep in z, while the plane below is
      // 0.01 high in y.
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
