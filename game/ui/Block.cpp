/*
 * Makes the coloured primitives that rooms and props are built from: each public function creates
 * one under the parent, then hands it to Place to be moved and scaled.
 */
#include "game/ui/Block.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveCollider.h"

using namespace engine;

namespace {
// Position and scale are local, so the parent's own scale multiplies both. Returns go for
// chaining.
GameObject* Place(GameObject* go, Vector3 localPosition, Vector3 size) {
  go->transform()->SetLocalPosition(localPosition);
  go->transform()->SetLocalScale(size);
  return go;
}
}  // namespace

GameObject* Block(Transform* parent, const std::string& name, Vector3 localPosition, Vector3 size, Color color,
                  PrimitiveType type) {
  return Place(CreatePrimitive(type, name, parent, color), localPosition, size);
}

GameObject* PressableBlock(Transform* parent, const std::string& name, Vector3 localPosition, Vector3 size,
                           Color color) {
  return Place(CreatePrimitiveWithCollider(PrimitiveType::Cube, name, parent, color), localPosition, size);
}
