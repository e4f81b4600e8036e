#pragma once
// A primitive mesh object with the collider that matches its shape (sphere, capsule, box; a
// cylinder gets a capsule of its height, a quad or plane a thin box). Kept out of engine/render,
// which knows nothing of physics.
#include <string>

#include "engine/render/MeshRenderer.h"

namespace engine {

class GameObject;
class Transform;

GameObject* CreatePrimitiveWithCollider(PrimitiveType type, const std::string& name, Transform* parent, Color color);

}  // namespace engine
